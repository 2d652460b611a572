// The world model: generator, catalogue, calendar, shop offers and a fresh roster.

#include "core/game_state.h"
#include "world/calendar.h"
#include "world/mage_names.h"
#include "world/roster.h"
#include "world/shop_offers.h"
#include "world/spell_catalogue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <string_view>

namespace {

// Each test builds its own state this way, so every draw sequence below is the same on every run
// for a given seed and difficulty.
TGameState SeededState(unsigned seed, bool hard = false)
{
    TGameState g;
    g.Rng.Seed(seed);
    g.HardMode = hard;
    return g;
}

// Adds a mage's points over all tournaments; this total is the input that StartingExperience turns
// into experience.
int Sum(const std::array<int, kTournamentCount>& a) { return std::accumulate(a.begin(), a.end(), 0); }

}  // namespace

// The state advances as state * 1103515245 + 12345 modulo 2^32, and a draw is bits 16 to 30 of the
// new state. For seed 1 that gives 1103527590, and 1103527590 >> 16 is 16838, the first value
// expected.
TEST(Random, FollowsThePortableGeneratorForAKnownSeed)
{
    Random rng(1);
    EXPECT_EQ(rng.Draw(), 16838);
    EXPECT_EQ(rng.Draw(), 5758);
    EXPECT_EQ(rng.Draw(), 10113);
    EXPECT_EQ(rng.Draw(), 17515);

    Random wraps(0xFFFFFFFFu);  // the state wraps modulo 2^32
    EXPECT_EQ(wraps.Draw(), static_cast<int>(((0xFFFFFFFFu * 1103515245u + 12345u) >> 16) & 32767u));
}

// Spells 0 to 29 are the attacks, and DefenceSpell(i) is Spell(30 + i): DefenceSpell(0) is
// catalogue index 30 and DefenceSpell(17) is index 47.
TEST(SpellCatalogue, HoldsTheNamesAndCostsByCatalogueIndex)
{
    struct Case { int Index; const char* Name; int Cost; };
    const Case cases[] = {
        {0, "Candlelight", 1},     {5, "Volcano", 70},          {15, "Rollin' Rocks", 25},
        {17, "1000 tons", 68},     {29, "Full Healing", 80},    {30, "Fireproof", 1},
        {35, "Master Ith's", 5},   {41, "Greater Prevent", 17}, {46, "Shortcut", 60},
        {47, "Extravanganza", 10},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Spell(c.Index).Name.source, c.Name) << c.Index;
        EXPECT_EQ(Spell(c.Index).Cost, c.Cost) << c.Index;
    }
    EXPECT_STREQ(AttackSpell(29).Name.source, "Full Healing");
    EXPECT_STREQ(DefenceSpell(0).Name.source, "Fireproof");
    EXPECT_STREQ(DefenceSpell(17).Name.source, "Extravanganza");

    // "Full Healing" is the dearest; four Elemental defences and "Fair Play" cost 1.
    int dearest = 0;
    // A strictly greater cost is needed to move the choice, so on a tie the lowest index is kept.
    for (int i = 0; i < kSpellCount; ++i)
        if (Spell(i).Cost > Spell(dearest).Cost)
            dearest = i;
    EXPECT_EQ(dearest, 29);
    for (int i : {30, 31, 32, 33, 42})
        EXPECT_EQ(Spell(i).Cost, 1) << i;

    // In the four elemental groups the cost rises with the row.
    for (int group = 0; group < 4; ++group)
        for (int row = 1; row < 6; ++row)
            EXPECT_GT(AttackSpell(6 * group + row).Cost, AttackSpell(6 * group + row - 1).Cost);
}

TEST(Calendar, HasThirtyTournamentsInDateOrderWithTheirRestDays)
{
    EXPECT_STREQ(CalendarEntry(0).Name.source, "Darkland Spring Festival");
    EXPECT_STREQ(CalendarEntry(1).Name.source, "Blue Hill Championships");
    EXPECT_STREQ(CalendarEntry(18).Name.source, "Lord Daehli's Garden Party");
    EXPECT_STREQ(CalendarEntry(29).Name.source, "Spellspring Season Closing");

    // Classes run 1 to 4 and slot 0 stays empty; the four counts add up to the 30 tournaments.
    int perClass[5] = {};
    for (int t = 0; t < kTournamentCount; ++t)
        ++perClass[CalendarEntry(t).Class];
    EXPECT_EQ(perClass[1], 4);
    EXPECT_EQ(perClass[2], 8);
    EXPECT_EQ(perClass[3], 8);
    EXPECT_EQ(perClass[4], 10);

    // Rest days are the days to the next date (30-day April, June, September;
    // 31-day May, July, August), but for the "Torkan Clan Contest".
    constexpr int kDaysBefore[11] = {0, 0, 0, 0, 0, 30, 61, 91, 122, 153, 183};
    for (int t = 0; t + 1 < kTournamentCount; ++t) {
        const TCalendarEntry& here = CalendarEntry(t);
        const TCalendarEntry& next = CalendarEntry(t + 1);
        // The day within the season: the month picks the days before it, so 1 July is 91 + 1 = 92.
        const int hereDay = kDaysBefore[here.Month] + here.Day;
        const int nextDay = kDaysBefore[next.Month] + next.Day;
        // This is an ASSERT because the rest-day check after it only makes sense for dates in
        // order.
        ASSERT_GT(nextDay, hereDay);
        if (std::string_view(here.Name.source) == "Torkan Clan Contest")
            EXPECT_EQ(here.RestDays, 8);
        else
            EXPECT_EQ(here.RestDays, nextDay - hereDay) << here.Name.source;
    }
    // The last tournament has no next date, so its rest days are checked on their own.
    EXPECT_EQ(CalendarEntry(29).RestDays, 167);
    EXPECT_STREQ(ClassLetter(1), "A");
    EXPECT_STREQ(ClassLetter(4), "D");
}

TEST(Calendar, NamesTheSeasonsMonthsAndNoOthers)
{
    EXPECT_STREQ(MonthName(4).source, "April");
    EXPECT_STREQ(MonthName(7).source, "July");
    EXPECT_STREQ(MonthName(10).source, "October");
    // Any month outside April to October, including negative and zero, gives an empty name.
    for (int month : {-1, 0, 3, 11})
        EXPECT_FALSE(MonthName(month)) << month;
}

TEST(Calendar, ADayTakesTheOrdinalEndingOfItsNumber)
{
    const struct {
        int Day;
        const char* Ordinal;
    } cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayOrdinal(c.Day, EnglishTexts()), c.Ordinal) << c.Day;
}

// A set of 30 means no spell is offered twice. The price bounds follow from 50 + 115 * row +
// Draw() % 75; for example, a row-2 spell costs 280 to 354.
TEST(ShopOffers, ThirtyDifferentSpellsPricedByTheirRow)
{
    for (unsigned seed : {1u, 2u, 99u, 123456u}) {
        TGameState g = SeededState(seed);
        DrawShopOffers(g);
        std::set<int> spells(g.ShopSpell.begin(), g.ShopSpell.end());
        EXPECT_EQ(spells.size(), 30u);
        for (int t = 0; t < kTournamentCount; ++t) {
            const int row = g.ShopSpell[t] % 6;
            EXPECT_GE(g.ShopSpell[t], 0);
            EXPECT_LT(g.ShopSpell[t], kSpellCount);
            EXPECT_GE(g.ShopPrice[t], 50 + 115 * row);
            EXPECT_LE(g.ShopPrice[t], 124 + 115 * row);
        }
    }
}

// The first offer takes two draws, spell first and then price, so mirroring a generator seeded
// alike reproduces both.
TEST(ShopOffers, FollowTheDrawOrderSpellThenPrice)
{
    TGameState g = SeededState(7);
    DrawShopOffers(g);
    Random rng(7);
    const int first = rng.Draw() % 48;
    EXPECT_EQ(g.ShopSpell[0], first);
    EXPECT_EQ(g.ShopPrice[0], 50 + 115 * (first % 6) + rng.Draw() % 75);
}

// The cases pin 8 experience per point, plus 2000 above a sum of 100 or 4000 above 150. Hard adds
// 1000, and another 5000 above 150. For example, 150 in Hard is 1200 + 2000 + 1000 = 4200.
TEST(Roster, StartingExperienceHasItsBonusThresholds)
{
    struct Case { int Sum; bool Hard; int Experience; };
    const Case cases[] = {
        {0, false, 0},       {0, true, 1000},
        {100, false, 800},   {101, false, 808 + 2000},
        {150, false, 3200},  {151, false, 1208 + 4000},
        {150, true, 4200},   {151, true, 1208 + 4000 + 1000 + 5000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartingExperience(c.Sum, c.Hard), c.Experience) << c.Sum << (c.Hard ? " hard" : "");
}

// The threshold gaps rise by 50 each level (150, 200, 250, ...), and reaching a threshold exactly
// moves to the next level.
TEST(Roster, LevelIsTheFirstWhoseThresholdIsNotReached)
{
    const int thresholds[] = {100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700};
    for (int l = 1; l <= 9; ++l) {
        EXPECT_EQ(NextLevelThreshold(l), thresholds[l - 1]);
        EXPECT_EQ(LevelForExperience(thresholds[l - 1] - 1), l);
        EXPECT_EQ(LevelForExperience(thresholds[l - 1]), l + 1);
    }
    EXPECT_EQ(LevelForExperience(0), 1);
    EXPECT_EQ(LevelForExperience(1000), 6);  // no results in Hard
}

// The parameter is the difficulty: true runs GenerateRoster in Hard.
class RosterGeneration : public ::testing::TestWithParam<bool> {};

TEST_P(RosterGeneration, GivesEveryMageItsLevelTalentsPointsMoneyAndSpells)
{
    const bool hard = GetParam();
    TGameState g = SeededState(4242, hard);
    // Both flags are set first, so the checks below prove that GenerateRoster clears them.
    g.AttackDopingPending = g.DefenceDopingPending = true;
    GenerateRoster(g);

    EXPECT_FALSE(g.AttackDopingPending);
    EXPECT_FALSE(g.DefenceDopingPending);
    EXPECT_EQ(g.Player().Experience, 0);
    EXPECT_EQ(g.Player().Level, 1);
    EXPECT_EQ(Sum(g.Player().Results), 0);

    std::set<std::string> names;
    for (int m = 0; m < kMageCount; ++m) {
        const TMageRecord& mage = g.Roster[m];
        SCOPED_TRACE(m);
        names.insert(mage.Name);
        EXPECT_EQ(mage.Name, kMageNames[m]);
        // Mage 0 is the player, whose experience stays 0 in both difficulties, so only the others
        // are checked against their result history.
        if (m > 0) {
            EXPECT_EQ(mage.Experience, StartingExperience(Sum(mage.Results), hard));
            EXPECT_EQ(mage.Level, LevelForExperience(mage.Experience));
        }
        const int level = mage.Level;
        // Eight talents start at 1, and level + 7 more points are spread over them; the level-1
        // player gets 8 such points.
        EXPECT_EQ(std::accumulate(mage.Talent.begin(), mage.Talent.end(), 0), 8 + level + 7);
        for (int t : mage.Talent)
            EXPECT_GE(t, 1);
        EXPECT_EQ(mage.MP, mage.MaxMP);
        EXPECT_EQ(mage.LP, mage.MaxLP);
        // The range of 50 matches a Draw() % 50 on top of a base of 300 + 20 * level; for the
        // level-1 player the base is 320.
        EXPECT_GE(mage.MaxMP, 300 + 20 * level);
        EXPECT_LE(mage.MaxMP, 349 + 20 * level);
        EXPECT_GE(mage.MaxLP, 300 + 20 * level);
        EXPECT_LE(mage.MaxLP, 349 + 20 * level);
        EXPECT_GE(mage.Money, 100);
        EXPECT_LE(mage.Money, 299);
        // KnownSpell holds the 30 attacks first and then the defences. The counts grow with level
        // and are capped at 25 and 15; the player, at level 1, knows 10 and 7.
        const int attacks = std::accumulate(mage.KnownSpell.begin(), mage.KnownSpell.begin() + 30, 0);
        const int defences = std::accumulate(mage.KnownSpell.begin() + 30, mage.KnownSpell.end(), 0);
        EXPECT_EQ(attacks, std::min(level + 9, 25));
        EXPECT_EQ(defences, std::min(level + 6, 15));
    }
    // The names are all distinct, so no two roster slots share one.
    EXPECT_EQ(names.size(), 128u);
}

// The test names show the difficulty in words instead of the parameter's index.
INSTANTIATE_TEST_SUITE_P(BothDifficulties, RosterGeneration, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hard" : "Standard"; });

// The expected counts are the results handed out per tournament class. One fewer result is allowed
// when a place fell to the player, whose share is dropped.
TEST(ResultHistory, HandsOutEachClassesResultsOncePerPlaceAndLosesThePlayersShare)
{
    constexpr int kResultsPerClass[5] = {0, 64, 64, 32, 16};
    int lostToThePlayer = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        TGameState g = SeededState(seed);
        GenerateResultHistory(g);
        for (int t = 0; t < kTournamentCount; ++t) {
            int results = 0, points = 0;
            for (const auto& mage : g.Roster) {
                results += mage.Results[t] != 0;
                points += mage.Results[t];
            }
            const int expected = kResultsPerClass[CalendarEntry(t).Class];
            ASSERT_TRUE(results == expected || results == expected - 1) << seed << " " << t;
            // The losses are summed over 20 seeds, so the check below holds as long as any seed
            // gives the player a place.
            lostToThePlayer += expected - results;
            EXPECT_EQ(g.Roster[0].Results[t], 0);
        }
    }
    // Place 0 is drawn now and then in Standard, and its result is not handed on.
    EXPECT_GT(lostToThePlayer, 0);
}

// In Hard, each tournament must have exactly one mage with the class's winning points, and that
// mage must sit in roster slots 1 to 16 for classes 1 and 2, or 1 to 32 otherwise.
TEST(ResultHistory, HardGivesTheBestResultsToLowPlaces)
{
    TGameState g = SeededState(77, true);
    GenerateResultHistory(g);
    for (int t = 0; t < kTournamentCount; ++t) {
        const int tournamentClass = CalendarEntry(t).Class;
        const int winnerPoints = tournamentClass == 1 ? 80 : tournamentClass == 2 ? 45 : tournamentClass == 3 ? 30 : 20;
        const int limit = tournamentClass <= 2 ? 16 : 32;
        int winners = 0;
        for (int m = 0; m < kMageCount; ++m)
            if (g.Roster[m].Results[t] == winnerPoints) {
                ++winners;
                EXPECT_GE(m, 1);
                EXPECT_LE(m, limit);
            }
        EXPECT_EQ(winners, 1);
    }
}

// The second call continues from where the first one left the generator, so it draws other values,
// while the names stay tied to their slots.
TEST(Roster, TwoNewGamesInARowDiffer)
{
    TGameState g = SeededState(5);
    GenerateRoster(g);
    const auto first = g.Roster;
    GenerateRoster(g);
    EXPECT_NE(first, g.Roster);
    for (int m = 0; m < kMageCount; ++m)
        EXPECT_EQ(first[m].Name, g.Roster[m].Name);
}

// The copy that runs only the result history shows where the generator stands when GenerateRoster
// starts equipping the player.
TEST(Roster, EquipsThePlayersMageWithItsDrawsInOrder)
{
    TGameState g = SeededState(31337);
    TGameState history = g;
    GenerateResultHistory(history);
    // A copy of the generator, so the draws below replay the player's sequence without touching
    // the game's state.
    Random r = history.Rng;  // the draws right after the past season's results

    GenerateRoster(g);
    const TMageRecord& player = g.Player();
    std::array<int, kTalentCount> talents;
    talents.fill(1);
    // The talent draws come first, then MP, LP and money, and then the spells; any change in this
    // order changes the player's mage.
    for (int k = 0; k < 1 + 7; ++k)
        ++talents[r.Draw() % 8];
    EXPECT_EQ(player.Talent, talents);
    EXPECT_EQ(player.MaxMP, r.Draw() % 50 + 320);
    EXPECT_EQ(player.MaxLP, r.Draw() % 50 + 320);
    EXPECT_EQ(player.Money, r.Draw() % 200 + 100);
    std::array<int, kSpellCount> known{};
    // A spell drawn twice is drawn again, so learning 10 distinct attacks may take more than 10
    // draws; the defences follow from indices 30 to 47.
    for (int learned = 0; learned < 10;) {
        const int i = r.Draw() % 30;
        if (!known[i]) { known[i] = 1; ++learned; }
    }
    for (int learned = 0; learned < 7;) {
        const int i = 30 + r.Draw() % 18;
        if (!known[i]) { known[i] = 1; ++learned; }
    }
    EXPECT_EQ(player.KnownSpell, known);
}
