// What each screen says is under a point, for the window's tooltips: the
// buttons, the calendar's rows, the ranking's and the draw's lines, the shop's
// offer and potions, the duel's spell cells and points; and what a spell's
// tip says of its group, damage or effect, blocking and chance.

#include "duel/exchange.h"
#include "duel/spell_tips.h"
#include "shell/main_form.h"
#include "support/career_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Seed 8: a career in the first round of the "Darkland Spring Festival",
// the player's match 12th of 64, against Tobias Hazelrigg.
constexpr unsigned kSeed = 8;

// One probe point on a screen, the tip expected there (nullopt for none), and the area the tip
// should report.
struct TipCase {
    const char* What;
    TScreenId Screen;
    int X, Y;
    std::optional<std::string> Text;  // nothing: no tip there
    // The right and bottom edges are one past the last pixel: the class D row's last pixel (334,
    // 130) lies in {110, 114, 335, 131}.
    TRect Area;
};

// Each screen has a point with a tip and one without; pictures, headings and the empty space below
// a page give none. The texts follow from the seed-8 career. Rows are 17 px in the calendar and 22
// px in the ranking and draw: the player's 12th match starts at 80 + 22 * 11 = 322.
const TipCase kScreenCases[] = {
    {"a title button",
     scTitle,
     300,
     520,
     "New Game (key: N)\nStart a new career: name your mage and choose Standard or Hard.",
     {240, 490, 361, 551}},
    {"the title's picture", scTitle, 400, 300, std::nullopt, {}},
    {"a town button",
     scTown,
     700,
     500,
     "Next Tournament (key: N)\nClose this tournament (what is left of it is played out) and move on to the next.",
     {640, 460, 761, 521}},
    {"the town's picture", scTown, 400, 300, std::nullopt, {}},
    {"a class A row of the calendar",
     scCalendar,
     150,
     97,
     "Darkland Spring Festival, 7th of April\nClass A, 128 mages\nTournament points by the round lost in: 1st Round "
     "0, 2nd Round 5, 3rd Round 10, 4th Round 17, Quarterfinals 36, Semifinals 50, Final 65; the winner 80\nYou "
     "always take part.",
     {110, 97, 335, 114}},
    {"a class D row, its last pixel",
     scCalendar,
     334,
     130,
     "Blue Hill Championships, 18th of April\nClass D, 32 mages\nTournament points by the round lost in: 1st Round "
     "0, 2nd Round 2, Quarterfinals 5, Semifinals 8, Final 13; the winner 20\nYou are asked whether you take part.",
     {110, 114, 335, 131}},
    {"a month heading", scCalendar, 150, 96, std::nullopt, {}},
    {"the ranking's first line",
     scRanking,
     100,
     75,
     "Eira Thistlewick: ranked 1st, level 14, LP 585 / 585, MP 583 / 583\n194 ranking points in the last thirty "
     "tournaments",
     {30, 70, 370, 92}},
    {"the ranking's second column",
     scRanking,
     400,
     75,
     "Orrin Oakhaven: ranked 17th, level 10, LP 510 / 510, MP 512 / 512\n115 ranking points in the last thirty "
     "tournaments",
     {380, 70, 720, 92}},
    {"a ranking button", scRanking, 100, 500, "Up (key: PgDown)\nThe next page of the ranking.", {50, 475, 171, 533}},
    {"a match of the draw",
     scTournament,
     100,
     85,
     "Match 1 of 64\nKunigunde Greywater: ranked 62nd, level 4, LP 402 / 402, MP 390 / 390\nFalko Owlcombe: ranked "
     "94th, level 3, LP 402 / 402, MP 371 / 371",
     {20, 80, 460, 102}},
    {"the player's match",
     scTournament,
     100,
     327,
     "Match 12 of 64: your match\nAnn Example (you): ranked 128th, level 1, LP 340 / 340, MP 342 / 342\nTobias "
     "Hazelrigg: ranked 93rd, level 3, LP 361 / 361, MP 369 / 369",
     {20, 322, 460, 344}},
    {"below the page's last match", scTournament, 100, 440, std::nullopt, {}},
    {"the shop's magic potion at full MP",
     scShop,
     700,
     190,
     "Magic Potion, 60 $: 50 to 99 MP at once, up to your maximum\nYou: 342 / 342 MP now, 342 after",
     {630, 185, 800, 203}},
    {"the info screen's button", scMageInfo, 700, 500, "Back (key: Esc)\nBack to the town.", {650, 475, 771, 533}},
};

// The members are built in declaration order, and MainForm needs both the host and the career, so
// host and g must stay declared before form.
struct ScreenTipsTest : testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, kSeed);
    MainForm form{*g, host};

    // Checks that a tip exists exactly when one is expected, then its text, its area, and that the
    // area holds the probed point.
    void ExpectTip(const char* what, int x, int y, const std::optional<std::string>& text, TRect area)
    {
        SCOPED_TRACE(what);
        const std::optional<TStageTip> tip = form.TipAt(x, y);
        // When a tip exists but none was expected, its text is printed to show what was found.
        ASSERT_EQ(tip.has_value(), text.has_value()) << (tip ? tip->Text : "");
        if (!tip)
            return;
        EXPECT_EQ(tip->Text, *text);
        EXPECT_EQ(tip->Area, area);
        EXPECT_TRUE(tip->Area.Contains(x, y));
    }
};

TEST_F(ScreenTipsTest, EachScreenSaysWhatIsUnderAPoint)
{
    for (const TipCase& c : kScreenCases) {
        // The screen is set directly rather than reached by clicks, so every case reads the same
        // untouched career.
        g->CurrentScreen = c.Screen;
        ExpectTip(c.What, c.X, c.Y, c.Text, c.Area);
    }
}

TEST_F(ScreenTipsTest, ThePotionsTellTheLPBeforeAndAfterAndTheOfferWhetherItIsKnown)
{
    g->CurrentScreen = scShop;
    const struct {
        int LP;
        const char* After;
    } potions[] = {{100, "150 to 199"}, {260, "310 to 340"}, {300, "340"}};
    for (const auto& p : potions) {
        g->Player().LP = p.LP;
        const std::string text =
            "Life Potion, 50 $: 50 to 99 LP at once, up to your maximum\nYou: " + std::to_string(p.LP) +
            " / 340 LP now, " + p.After + " after";
        ExpectTip("the life potion's line", 700, 210, text, {630, 205, 800, 223});
        // The button's tip is its key line followed by the same potion text, over the button's
        // area rather than the price line's.
        ExpectTip("its button", 700, 460, "Buy Life Potion (key: L)\n" + text, {650, 450, 771, 471});
    }

    // The offered spell is read from the career's shop slot for the current tournament, not fixed.
    const int offer = g->ShopSpell[g->CurrentTournament];
    for (const int known : {0, 1}) {
        g->Player().KnownSpell[offer] = known;
        const std::optional<TStageTip> tip = form.TipAt(700, 120);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->Text,
                  SpellTip(*g, offer, EnglishTexts()) + "\n446 $: " + (known ? "you know it already" : "you do not know it yet"));
        EXPECT_EQ(form.TipAt(700, 400)->Text, "Buy Spell (key: B)\n" + tip->Text);
    }
}

TEST_F(ScreenTipsTest, TheDuelTellsItsSpellCellsPointsAndButton)
{
    form.FormMouseDown(MouseButton::Left, 300, 520);  // Tournament
    form.FormMouseDown(MouseButton::Left, 450, 500);  // Fast Play
    form.FormMouseDown(MouseButton::Left, 580, 535);  // Play
    ASSERT_EQ(g->CurrentScreen, scDuel);
    // The Water talent of 3 is what the Flood's "83 % (Water talent 3)" line rests on.
    ASSERT_EQ(g->Player().Talent[tWater], 3);

    const std::string flood = "The Flood (Water group, 55 MP)\nDamage: 70 LP, and 1 point, when it hits\nBlocked by: "
                              "Hydrophobia, Grisu's Combi, Toplevel-Blocker, Confuse Defence, Greater Prevent\nWorks "
                              "for you: 83 % (Water talent 3)";
    // A cell's area reaches one pixel past its painted face. A spell the player does not know
    // gives no tip, and both point readouts span the top 34 px.
    const TipCase cases[] = {
        {"a known spell's cell, one pixel beyond its face", scDuel, 313, 551, flood, {174, 535, 314, 552}},
        {"a cell the player does not know", scDuel, 30, 435, std::nullopt, {}},
        {"the player's points", scDuel, 50, 10, "You: 340 / 340 LP, 342 / 342 MP", {0, 0, 200, 34}},
        {"the opponent's points", scDuel, 650, 30, "Tobias Hazelrigg: 361 / 361 LP, 369 / 369 MP", {600, 0, 800, 34}},
        {"the arena", scDuel, 400, 200, std::nullopt, {}},
        {"Retreat", scDuel, 700, 410, "Retreat (key: Ctrl+R)\nGive this match up: your opponent wins it.", {636, 400, 776, 421}},
    };
    for (const TipCase& c : cases)
        ExpectTip(c.What, c.X, c.Y, c.Text, c.Area);

    // A pending attack doping raises the chance of the player's attack.
    g->AttackDopingPending = true;
    // The pending doping appends a second chance, computed as CastChancePercent(4), to the attack
    // tip.
    EXPECT_EQ(form.TipAt(200, 540)->Text,
              flood + ", with the pending doping " + std::to_string(CastChancePercent(4)) + " %");
    // Reset so that the defence checks below see the plain chance.
    g->AttackDopingPending = false;

    // Defending: the defence cells; decided: no cells, "Continue".
    g->FirstAttacksNext = false;
    g->Player().KnownSpell[kFirstDefenceSpell] = 1;
    ExpectTip("a defence cell", 30, 435,
              "Fireproof (Elemental defence group, 1 MP)\nBlocks: every Fire attack\nWorks for you: " +
                  std::to_string(CastChancePercent(g->Player().Talent[tElemental])) + " % (Elemental defence talent " +
                  std::to_string(g->Player().Talent[tElemental]) + ")",
              {20, 430, 160, 447});
    // A decided match shows no spell cells, and the Retreat place now holds "Continue", with the
    // same area.
    g->MatchDecided = true;
    ExpectTip("a decided match's cell", 30, 435, std::nullopt, {});
    ExpectTip("Continue", 700, 410, "Continue (key: Enter or Space)\nBack to the tournament.", {636, 400, 776, 421});
}

// What a spell's tip says besides its chance, from the catalogue, the damage
// table, the blocking table and the Other spells' effects.
TEST(SpellTips, GroupCostDamageEffectAndBlocking)
{
    const struct {
        int Spell;
        const char* Says;
    } cases[] = {
        {15, "Rollin' Rocks (Ground group, 25 MP)\nDamage: 25 LP, and 1 point, when it hits\nBlocked by: Ultra "
             "Gravity, Master Ith's, Midlevel-Blocker, Greater Prevent\n"},
        {24, "Healing (Other attack group, 5 MP)\nHeals the attacker 0 to 19 LP, up to its maximum.\nBlocked by: "
             "Lowlevel-Blocker, Confuse Defence, Great Prevent, Fair Play\n"},
        {kFirstDefenceSpell + 4, "Grisu's Combi (Elemental defence group, 5 MP)\nBlocks: every Fire attack, every "
                                 "Water attack\n"},
        {kFirstDefenceSpell + 6, "Lowlevel-Blocker (Level-based defence group, 6 MP)\nBlocks:\n  Fire: Candlelight, "
                                 "Flying Flame\n  Water: Drizzle, Small Drops\n  Ground: Sandy Storm, Pebble Rain\n  "
                                 "Air: Garlic Breath, Furious Fan\n  Other attack: Healing, Lotto Charger\n"},
        {kFirstDefenceSpell + 12, "Fair Play (Other defence group, 1 MP)\nBlocks: every Other attack\n"},
        {kFirstDefenceSpell + 13, "Life Protection (Other defence group, 8 MP)\nTakes away the damage of an attack "
                                  "that hits (its point still counts).\n"},
        {kFirstDefenceSpell + 17, "Extravanganza (Other defence group, 10 MP)\nBlocks: nothing\n"},
    };
    // A default state with every talent at 7, so every spell's chance line reads 92 %.
    TGameState g;
    g.Player().Talent.fill(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spell);
        const std::string tip = SpellTip(g, c.Spell, EnglishTexts());
        // Everything up to and including the last newline, which is the whole tip except its
        // chance line.
        EXPECT_EQ(tip.substr(0, tip.rfind('\n') + 1), c.Says);
        // rfind(prefix, 0) == 0 tests that the last line starts with the chance for talent 7.
        EXPECT_EQ(tip.substr(tip.rfind('\n') + 1).rfind("Works for you: 92 % (", 0), 0u) << tip;
    }
}

}  // namespace
