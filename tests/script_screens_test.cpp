// Careers played through the screens in the script mode: the player's duel by
// clicks on spell cells, a tournament to its final, the shop, the paged
// screens and the calendar, with the clicks at the edges of the buttons, and
// screenshots checked at pixels that the screens' own fills and texts decide
// (the pictures may be missing; a missing picture draws nothing).

#include "core/drawing_kit.h"
#include "persistence/savegame.h"
#include "support/read_file.h"
#include "support/script_runner.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << "(" << int(c.R) << ", " << int(c.G) << ", " << int(c.B) << ")";
}

namespace {

constexpr Rgb kWindowWhite{255, 255, 255};

// A script with its files in a folder of its own: screenshots and state
// dumps are named, and read back after the run.
class Career {
public:
    explicit Career(unsigned seed) : seed_(seed) {}

    Career& Line(const std::string& line)
    {
        script_ += line + "\n";
        return *this;
    }
    Career& Click(int x, int y) { return Line("click " + std::to_string(x) + " " + std::to_string(y)); }
    Career& Move(int x, int y) { return Line("move " + std::to_string(x) + " " + std::to_string(y)); }
    Career& Wait(int ms) { return Line("wait " + std::to_string(ms)); }
    Career& Shot(const std::string& name) { return Line("screenshot " + work_ / (name + ".png")); }
    Career& State(const std::string& name) { return Line("state " + work_ / (name + ".sav")); }
    // A new "Standard" career, shown on the town screen.
    Career& NewCareer() { return Line("newgame standard Tester").Click(300, 520); }

    const ScriptRun& Run()
    {
        run_ = RunScript(script_, seed_, config_, work_);
        return run_;
    }
    const ScriptRun& Result() const { return run_; }

    QImage Screenshot(const std::string& name) const
    {
        QImage image(QString::fromStdString(work_ / (name + ".png")));
        return image.convertToFormat(QImage::Format_RGB32);
    }
    std::string StateText(const std::string& name) const { return Read(work_ / (name + ".sav")); }
    std::optional<TGameState> StateOf(const std::string& name) const
    {
        return ReadSavegame(StateText(name), TGameState());
    }

private:
    unsigned seed_;
    std::string script_;
    TempDir config_, work_;
    ScriptRun run_;
};

Rgb PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p))};
}

struct Pixel {
    int X, Y;
    Rgb Colour;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels, const char* what)
{
    ASSERT_EQ(image.size(), QSize(800, 600)) << what;
    for (const Pixel& p : pixels)
        EXPECT_EQ(PixelAt(image, p.X, p.Y), p.Colour) << what << " at " << p.X << "," << p.Y;
}

// Whether every pixel of the rectangle (right and bottom included) passes.
bool AllPixels(const QImage& image, int left, int top, int right, int bottom, const std::function<bool(Rgb)>& test)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (!test(PixelAt(image, x, y)))
                return false;
    return true;
}

bool AnyPixel(const QImage& image, int left, int top, int right, int bottom, const std::function<bool(Rgb)>& test)
{
    return !AllPixels(image, left, top, right, bottom, [&](Rgb c) { return !test(c); });
}

bool SameArea(const QImage& a, const QImage& b, int left, int top, int right, int bottom)
{
    return a.copy(left, top, right - left + 1, bottom - top + 1) == b.copy(left, top, right - left + 1, bottom - top + 1);
}

// Red text: the antialiased glyphs keep a clearly red core.
bool Reddish(Rgb c) { return c.R > 180 && c.G < 90 && c.B < 90; }

std::vector<std::string> Lines(const ScriptRun& run, const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const std::string& line : run.LogLines())
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

int PlayersMatch(const TGameState& g)
{
    for (int k = 0; k <= g.LastMatchIndex; ++k)
        if (g.DrawSlots[2 * k] == kPlayer)
            return k;
    return -1;
}

int RankingPosition(const TGameState& g, int mage)
{
    return static_cast<int>(std::find(g.RankingOrder.begin(), g.RankingOrder.end(), mage) - g.RankingOrder.begin());
}

// The colour and last column of a duel bar, by the rule of the screen.
struct Bar {
    Rgb Colour;
    int Top;
    int LastColumn;  // from the frame's inner left edge (31 or 631)
};
Bar ExpectedBar(int value, int maximum, int left, int normalTop)
{
    const int p = static_cast<int>(100.0 * value / maximum);
    if (value >= 200)
        return {kBarGreen, normalTop, left - 3 + p};
    if (value >= 100)
        return {kBarYellow, normalTop, left - 3 + p};
    return {kBarRed, normalTop + 1, left - 3 + p};
}

void ExpectBar(const QImage& image, int value, int maximum, int left, int normalTop, const char* what)
{
    const Bar bar = ExpectedBar(value, maximum, left, normalTop);
    ASSERT_GT(bar.LastColumn, left) << what;
    const int bottom = normalTop + 7;
    ExpectPixels(image,
                 {{left, bar.Top, bar.Colour},
                  {bar.LastColumn, bottom, bar.Colour},
                  {bar.LastColumn + 1, bottom, kBlack},
                  {left, bar.Top - 1, kBlack},
                  {left, bottom + 1, kBlack},
                  {left - 1, bottom, kBlack}},
                 what);
}

// Seed 8 gives a career whose first match is the player's 57th of the first
// round of the "Darkland Spring Festival", and a player who knows "The Flood",
// "Drizzle" and "Fireproof".
constexpr unsigned kDuelSeed = 8;
constexpr int kFloodCell[] = {200, 540};     // attack group 1, row 5
constexpr int kDrizzleCell[] = {200, 435};   // attack group 1, row 0
constexpr int kFireproofCell[] = {50, 435};  // defence group 0, row 0

// From the title screen to the player's first duel: "Tournament", "Fast Play"
// up to the player's match, "Play" on its lowest row.
Career& ToFirstDuel(Career& career)
{
    return career.NewCareer().Click(300, 520).Click(450, 500).State("fast").Shot("fast").Click(580, 535);
}

// The duel fought by clicks: "The Flood" first, then "Fireproof" and
// "Drizzle" in turn until the match is decided (later clicks do nothing).
Career& FightFirstDuel(Career& career)
{
    career.Click(kFloodCell[0], kFloodCell[1]).Wait(2300);
    for (int exchange = 0; exchange < 12; ++exchange) {
        career.Click(kFireproofCell[0], kFireproofCell[1]).Wait(2300);
        career.Click(kDrizzleCell[0], kDrizzleCell[1]).Wait(2300);
    }
    return career;
}

TEST(ScriptScreens, PlayersDuelIsFoughtByClicksOnSpellCellsToADecision)
{
    Career career(kDuelSeed);
    ToFirstDuel(career).State("duel").Shot("duel");
    career.Click(kFloodCell[0], kFloodCell[1]).Wait(550).Shot("flood550").Wait(100).Shot("flood650");
    career.Wait(1600).Shot("flood2250").State("flood");
    // Defending: the two right columns hold no cells.
    career.Click(482, 430).Click(700, 440).Click(775, 446).State("right");
    for (int exchange = 0; exchange < 12; ++exchange) {
        career.Click(kFireproofCell[0], kFireproofCell[1]).Wait(2300);
        career.Click(kDrizzleCell[0], kDrizzleCell[1]).Wait(2300);
    }
    career.State("decided").Shot("decided").Click(775, 420).Shot("back");
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    // "Fast Play" stopped in front of the player's match and is gone.
    const auto fast = career.StateOf("fast");
    ASSERT_TRUE(fast);
    const int match = PlayersMatch(*fast);
    ASSERT_GT(match, 0) << "seed " << kDuelSeed << " no longer puts the player's match after a computer match";
    EXPECT_EQ(fast->CurrentMatch, match - 1);
    ExpectPixels(career.Screenshot("fast"),
                 {{5, 5, kPageColour},
                  {390, 475, kPageColour},
                  {450, 520, kPageColour},
                  {520, 475, kBlack},
                  {639, 534, kBlack},
                  {524, 479, kButtonGrey},
                  {650, 475, kBlack},
                  {50, 475, kBlack},
                  {180, 475, kBlack},
                  {296, 531, kButtonGrey}},
                 "tournament in front of the player's match");

    // The duel opened on the player's match.
    const auto duel = career.StateOf("duel");
    ASSERT_TRUE(duel);
    ASSERT_EQ(duel->FirstMage, kPlayer);
    ASSERT_FALSE(duel->MatchDecided);
    const TMageRecord& player = duel->Roster[kPlayer];
    ASSERT_TRUE(player.KnownSpell[11] && player.KnownSpell[6] && player.KnownSpell[30])
        << "seed " << kDuelSeed << " no longer gives the spells this career clicks";
    ASSERT_FALSE(player.KnownSpell[0]);
    const QImage duelShot = career.Screenshot("duel");
    ExpectPixels(duelShot,
                 {{5, 40, kSky},          {400, 5, kSky},          {795, 40, kSky},         {5, 200, kTownGreen},
                  {795, 329, kTownGreen}, {400, 322, kTownGreen},  {5, 350, kGroundBand},  {795, 392, kGroundBand},
                  {5, 393, kBlack},       {795, 395, kBlack},      {5, 420, kWindowWhite}, {300, 95, kGroundBand},
                  {636, 400, kBlack},     {774, 419, kBlack},      {640, 405, kButtonGrey}, {771, 416, kButtonGrey},
                  {310, 548, kButtonGrey}, {25, 440, kWindowWhite}},
                 "duel screen");
    ExpectBar(duelShot, player.LP, player.MaxLP, 31, 6, "player's LP bar");
    ExpectBar(duelShot, player.MP, player.MaxMP, 31, 21, "player's MP bar");
    const TMageRecord& opponent = duel->Roster[duel->SecondMage];
    ExpectBar(duelShot, opponent.LP, opponent.MaxLP, 631, 6, "opponent's LP bar");
    ExpectBar(duelShot, opponent.MP, opponent.MaxMP, 631, 21, "opponent's MP bar");

    // "The Flood" hit: at 600 ms the opponent's side turns to grass; at
    // 2200 ms the repaint shows the figure again and the defence list.
    const auto flood = career.StateOf("flood");
    ASSERT_TRUE(flood);
    ASSERT_EQ(flood->FirstPoints, 1) << "seed " << kDuelSeed << " no longer lets the first \"The Flood\" hit";
    EXPECT_FALSE(flood->FirstAttacksNext);
    const QImage at550 = career.Screenshot("flood550");
    const QImage at650 = career.Screenshot("flood650");
    const QImage at2250 = career.Screenshot("flood2250");
    const auto grass = [](Rgb c) { return c == kTownGreen; };
    EXPECT_TRUE(AllPixels(at650, 600, 150, 749, 329, grass));
    EXPECT_TRUE(SameArea(at2250, duelShot, 600, 150, 749, 329));
    if (!AllPixels(duelShot, 600, 150, 749, 329, grass)) {
        // With the pictures there, the flood's first frame covers the area before the wipe.
        EXPECT_FALSE(AllPixels(at550, 600, 150, 749, 329, grass));
    }
    // The list of the new phase shows at once, so that a click casts what
    // its cell shows; the points and bars wait for the repaint.
    EXPECT_EQ(PixelAt(at650, 300, 440), kWindowWhite) << "the defence list at once: no spell in that cell";
    EXPECT_EQ(PixelAt(at650, 150, 440), kButtonGrey) << "the defence list at once: \"Fireproof\"";
    EXPECT_TRUE(SameArea(at650, at2250, 0, 426, 799, 555)) << "the list at once as the repaint draws it";
    EXPECT_TRUE(SameArea(at650, duelShot, 0, 0, 199, 35)) << "the player's points before the repaint";
    EXPECT_FALSE(SameArea(at2250, duelShot, 0, 0, 199, 35)) << "the player's points after the repaint";
    EXPECT_EQ(PixelAt(at2250, 300, 440), kWindowWhite) << "defending: the cell of an unknown defence spell";
    EXPECT_EQ(PixelAt(at2250, 150, 440), kButtonGrey) << "defending: \"Fireproof\"";

    // The right columns did nothing while defending.
    EXPECT_EQ(career.StateText("right"), career.StateText("flood"));

    // Decided by the exchanges: the result is the duel's points.
    const auto decided = career.StateOf("decided");
    ASSERT_TRUE(decided);
    EXPECT_TRUE(decided->MatchDecided);
    EXPECT_EQ(decided->CurrentMatch, match);
    EXPECT_EQ(decided->MatchScores[2 * match], decided->FirstPoints);
    EXPECT_EQ(decided->MatchScores[2 * match + 1], decided->SecondPoints);
    EXPECT_NE(decided->FirstPoints, decided->SecondPoints);
    const QImage decidedShot = career.Screenshot("decided");
    ExpectPixels(decidedShot,
                 {{150, 440, kWindowWhite}, {310, 548, kWindowWhite}, {636, 400, kBlack}, {640, 405, kButtonGrey}},
                 "decided duel");
    const TMageRecord& playerAtEnd = decided->Roster[kPlayer];
    const TMageRecord& opponentAtEnd = decided->Roster[decided->SecondMage];
    ExpectBar(decidedShot, playerAtEnd.LP, playerAtEnd.MaxLP, 31, 6, "player's LP bar at the end");
    ExpectBar(decidedShot, playerAtEnd.MP, playerAtEnd.MaxMP, 31, 21, "player's MP bar at the end");
    ExpectBar(decidedShot, opponentAtEnd.LP, opponentAtEnd.MaxLP, 631, 6, "opponent's LP bar at the end");
    ExpectBar(decidedShot, opponentAtEnd.MP, opponentAtEnd.MaxMP, 631, 21, "opponent's MP bar at the end");
    ExpectPixels(career.Screenshot("back"), {{5, 5, kPageColour}, {650, 475, kBlack}}, "back on the tournament");
}

TEST(ScriptScreens, TournamentIsPlayedToItsFinalWithPlayAndFastPlay)
{
    Career career(kDuelSeed);
    FightFirstDuel(ToFirstDuel(career)).Click(775, 420);
    // Paging the first round (64 matches): "Up" only to y 532, "Down" to y 535.
    career.Shot("page4").Click(100, 533).Shot("still4").Click(100, 532).Shot("page1");
    career.Click(240, 535).Shot("again4");
    career.Move(240, 532).Move(240, 533).Move(100, 532).Move(100, 533).Move(580, 535).Move(580, 536).Move(450, 500);
    // The rest of the tournament: "Fast Play" (on its lowest row), then
    // "Play"; a duel of the player's is given up and left (the same place
    // does nothing on the tournament screen).
    for (int step = 0; step < 10; ++step)
        career.Click(390, 535).Click(580, 500).Click(700, 410).Click(700, 410);
    career.State("final").Shot("final").Move(650, 475).Move(580, 500).Move(450, 500);
    career.Click(580, 500).Click(450, 500);
    career.State("after");
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const QImage page4 = career.Screenshot("page4");
    EXPECT_TRUE(page4 == career.Screenshot("still4"));
    EXPECT_FALSE(SameArea(page4, career.Screenshot("page1"), 0, 50, 799, 440));
    EXPECT_TRUE(page4 == career.Screenshot("again4"));
    // "Down" and "Up" to y 532, "Play" to y 535; no "Fast Play" in front of
    // the player's match; after the final only "Back".
    EXPECT_EQ(Lines(run, "cursor"), (std::vector<std::string>{"cursor\t2", "cursor\t0", "cursor\t1", "cursor\t0",
                                                              "cursor\t1", "cursor\t0", "cursor\t1", "cursor\t0"}));

    const auto final = career.StateOf("final");
    ASSERT_TRUE(final);
    EXPECT_EQ(final->RoundCounter, 2);
    EXPECT_EQ(final->CurrentMatch, 0);
    EXPECT_NE(final->MatchScores[0], final->MatchScores[1]);
    ExpectPixels(career.Screenshot("final"),
                 {{520, 475, kPageColour},
                  {580, 500, kPageColour},
                  {390, 475, kPageColour},
                  {50, 475, kPageColour},
                  {180, 500, kPageColour},
                  {650, 475, kBlack},
                  {769, 534, kBlack},
                  {700, 530, kButtonGrey}},
                 "after the final only \"Back\"");
    EXPECT_EQ(career.StateText("after"), career.StateText("final"));
}

TEST(ScriptScreens, ShopSellsAndRefuses)
{
    // Seed 2: 183 $ and the town offers "Garlic Breath" for 59 $, unknown yet.
    Career career(2);
    career.NewCareer().Click(90, 90).State("before").Shot("shop");
    career.Click(700, 400).Shot("bought");  // the spell
    career.Click(650, 390);                 // again, on the corner of "Buy Spell"
    career.Click(770, 470);                 // a life potion, on the corner of its button
    career.Click(700, 430);                 // a magic potion
    career.Click(700, 460).Click(700, 430);  // both potions refused
    career.Click(700, 400);                 // known but too dear: the money first
    career.Click(700, 411).Click(700, 445).Click(700, 533);  // between and below the buttons
    career.State("after").Shot("after").Click(650, 532).Shot("town");
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const auto before = career.StateOf("before");
    ASSERT_TRUE(before);
    const int offer = before->ShopSpell[before->CurrentTournament];
    const int price = before->ShopPrice[before->CurrentTournament];
    ASSERT_EQ(before->Roster[kPlayer].Money, 183) << "seed 2 no longer gives this shop";
    ASSERT_EQ(offer, 18);
    ASSERT_EQ(price, 59);
    ASSERT_FALSE(before->Roster[kPlayer].KnownSpell[offer]);

    const std::string notEnough = "message\texclamation\t\tSorry, you don't have enough money";
    EXPECT_EQ(Lines(run, "message"), (std::vector<std::string>{
                                         "message\texclamation\t\tSpell learned",
                                         "message\texclamation\t\tYou already know this spell!",
                                         "message\texclamation\t\tPotion taken",
                                         "message\texclamation\t\tPotion taken",
                                         notEnough,
                                         notEnough,
                                         notEnough,
                                     }));
    const auto after = career.StateOf("after");
    ASSERT_TRUE(after);
    const TMageRecord& player = after->Roster[kPlayer];
    EXPECT_EQ(player.Money, 183 - 59 - 50 - 60);
    EXPECT_TRUE(player.KnownSpell[offer]);
    EXPECT_EQ(player.LP, player.MaxLP) << "a potion at full points leaves them full";
    EXPECT_EQ(player.MP, player.MaxMP);

    for (const char* shot : {"shop", "bought", "after"})
        ExpectPixels(career.Screenshot(shot),
                     {{530, 510, kMoneyPlaque},
                      {645, 511, kMoneyPlaque},
                      {600, 523, kMoneyPlaque},
                      {630, 95, kShopPanel},
                      {630, 165, kShopPanel},
                      {650, 390, kBlack},
                      {651, 391, kBlack},
                      {652, 392, kButtonGrey},
                      {767, 407, kButtonGrey},
                      {768, 408, kBlack},
                      {769, 469, kBlack},
                      {650, 475, kBlack},
                      {660, 530, kButtonGrey}},
                     shot);
    ExpectPixels(career.Screenshot("town"), {{5, 300, kTownGreen}}, "back in the town");
}

TEST(ScriptScreens, RankingPagesWrapAndShowThePlayerInRed)
{
    Career career(kDuelSeed);
    career.NewCareer().Click(700, 90).State("r1").Shot("r1");
    career.Click(240, 535).State("r4").Shot("r4");  // "Down" on its lowest row: page 1 -> 4
    career.Click(100, 533).State("r4b");            // "Up" one row too low: nothing
    career.Click(170, 532).State("r1b");            // "Up": page 4 -> 1
    career.Move(100, 500).Move(240, 500).Move(240, 534).Move(700, 532).Move(700, 533);
    career.Click(770, 532).Shot("town");
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const auto r1 = career.StateOf("r1");
    ASSERT_TRUE(r1);
    ASSERT_EQ(RankingPosition(*r1, kPlayer), 127) << "a new player ranks last behind mages with points";
    EXPECT_EQ(r1->RankingPage, 1);
    EXPECT_EQ(career.StateOf("r4")->RankingPage, 4);
    EXPECT_EQ(career.StateOf("r4b")->RankingPage, 4);
    EXPECT_EQ(career.StateOf("r1b")->RankingPage, 1);

    const QImage page1 = career.Screenshot("r1");
    const QImage page4 = career.Screenshot("r4");
    for (const QImage* shot : {&page1, &page4})
        ExpectPixels(*shot,
                     {{5, 5, kPageColour},
                      {795, 595, kPageColour},
                      {50, 475, kBlack},
                      {169, 534, kBlack},
                      {53, 478, kButtonGrey},
                      {180, 475, kBlack},
                      {296, 531, kButtonGrey},
                      {650, 475, kBlack},
                      {766, 531, kButtonGrey}},
                     "ranking");
    EXPECT_FALSE(AnyPixel(page1, 20, 60, 790, 420, Reddish)) << "page 1 has no red line";
    // Position 128 is the last right line of page 4: name and total in red, nothing else.
    EXPECT_TRUE(AnyPixel(page4, 380, 400, 560, 416, Reddish));
    EXPECT_TRUE(AnyPixel(page4, 630, 400, 700, 416, Reddish));
    EXPECT_FALSE(AnyPixel(page4, 20, 60, 790, 399, Reddish));
    EXPECT_FALSE(AnyPixel(page4, 20, 400, 370, 420, Reddish));

    EXPECT_EQ(Lines(run, "cursor"),
              (std::vector<std::string>{"cursor\t1", "cursor\t2", "cursor\t0", "cursor\t1", "cursor\t0"}));
    ExpectPixels(career.Screenshot("town"), {{5, 300, kTownGreen}}, "back in the town");
}

TEST(ScriptScreens, MageInfoPagesThroughTheRankingAndFindsTheNextOpponent)
{
    Career career(kDuelSeed);
    career.NewCareer().Click(490, 520).State("m0").Shot("m0");  // "Player data"
    career.Click(370, 500).State("m1");   // ">": 127 -> 0
    career.Click(240, 535).State("m2");   // "<" on its lowest row: 0 -> 127
    career.Click(560, 535).State("m3");   // ">>" on its corner: 127 -> 31
    career.Click(565, 500).State("m4");   // drawn, but outside the click range of ">>"
    career.Click(100, 500).State("m5");   // "<<": 31 -> 127
    career.Click(400, 533).Click(100, 533).State("m6");  // ">" and "<<" one row too low
    career.Move(700, 450).Click(700, 450).State("m7").Shot("m7");  // "Show next opponent"
    career.Move(700, 451).Click(700, 450).State("m8");  // gone now: only the click sound
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const auto m0 = career.StateOf("m0");
    ASSERT_TRUE(m0);
    ASSERT_EQ(m0->InfoPosition, 127);
    const int expected[] = {127, 0, 127, 31, 31, 127, 127};
    const char* names[] = {"m0", "m1", "m2", "m3", "m4", "m5", "m6"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(career.StateOf(names[i])->InfoPosition, expected[i]) << names[i];

    const int opponent = m0->DrawSlots[2 * PlayersMatch(*m0) + 1];
    EXPECT_EQ(career.StateOf("m7")->InfoPosition, RankingPosition(*m0, opponent));
    EXPECT_EQ(career.StateOf("m8")->InfoPosition, RankingPosition(*m0, opponent));

    ExpectPixels(career.Screenshot("m0"),
                 {{5, 5, kPageColour},
                  {650, 440, kBlack},
                  {769, 459, kBlack},
                  {653, 456, kButtonGrey},
                  {440, 475, kBlack},
                  {569, 534, kBlack},
                  {566, 531, kButtonGrey},
                  {570, 500, kPageColour},
                  {50, 475, kBlack},
                  {310, 475, kBlack},
                  {650, 475, kBlack}},
                 "the player's info");
    ExpectPixels(career.Screenshot("m7"), {{650, 440, kPageColour}, {700, 450, kPageColour}},
                 "the opponent's info has no button");
    // The hover of the button follows it: shown at first, gone after the jump.
    const std::vector<std::string> cursors = Lines(run, "cursor");
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors[0], "cursor\t1");
    EXPECT_EQ(cursors[1], "cursor\t0");
    EXPECT_EQ(Lines(run, "sound\tklick.wav").size(), 2u + 4u + 1u + 1u)
        << "title, town, the four paging clicks that act, the jump and the empty place";
}

TEST(ScriptScreens, CalendarShowsItsFixedPageAndBackClicksOnItsUpperRowsOnly)
{
    Career career(1);
    career.NewCareer().Click(90, 490).Shot("calendar").Click(700, 533).Click(700, 535).Shot("still");
    career.Move(700, 532).Move(700, 533).Click(650, 475).Shot("town");
    const ScriptRun& run = career.Run();
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const QImage calendar = career.Screenshot("calendar");
    ExpectPixels(calendar,
                 {{5, 5, kPageColour},
                  {795, 595, kPageColour},
                  {650, 475, kBlack},
                  {769, 534, kBlack},
                  {653, 478, kButtonGrey},
                  {766, 531, kButtonGrey},
                  {100, 80, kPageColour}},
                 "calendar");
    const auto dark = [](Rgb c) { return c.R < 100 && c.G < 100 && c.B < 100; };
    EXPECT_TRUE(AnyPixel(calendar, 110, 114, 330, 130, dark)) << "\"18th: Blue Hill Championship\"";
    EXPECT_TRUE(AnyPixel(calendar, 675, 352, 690, 368, dark)) << "class \"A\" of the last tournament";
    EXPECT_TRUE(calendar == career.Screenshot("still"));
    EXPECT_EQ(Lines(run, "cursor"), (std::vector<std::string>{"cursor\t1", "cursor\t0"}));
    ExpectPixels(career.Screenshot("town"), {{5, 300, kTownGreen}}, "back in the town");
}

}  // namespace
