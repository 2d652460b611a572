// Thousands of automatic matches between freshly generated mages: every
// match ends, and LP, MP, points and counters stay within the rules after
// every exchange.

#include "duel/auto_exchange.h"
#include "duel/auto_match.h"
#include "duel/duel_turn.h"
#include "support/fake_host.h"
#include "world/roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kRosters = 8;
constexpr int kMatchesPerRoster = 1250;
// A match that runs past this many exchanges fails the step-by-step half.
constexpr int kExchangeLimit = 500;  // far beyond any real match

int TalentSum(const TMageRecord& m) { return std::accumulate(m.Talent.begin(), m.Talent.end(), 0); }

void ExpectSound(const TMageRecord& m)
{
    ASSERT_GE(m.LP, 1);
    ASSERT_LE(m.LP, m.MaxLP);
    ASSERT_GE(m.MP, 0);
    ASSERT_LE(m.MP, m.MaxMP);
    ASSERT_GE(m.Money, 0);
    ASSERT_GE(m.Level, 1);
    // Level L means experience from NextLevelThreshold(L - 1) up to just below
    // NextLevelThreshold(L).
    ASSERT_GE(m.Experience, NextLevelThreshold(m.Level - 1));
    ASSERT_LT(m.Experience, NextLevelThreshold(m.Level));
}

TEST(AutoMatchProperty, EveryMatchEndsWithinTheRules)
{
    TGameState g;
    FakeHost host;
    g.Rng.Seed(20240607);
    Random pairing(99);  // the test's own choice of opponents

    int knockOuts = 0, overtimes = 0, shortMatches = 0;
    for (int roster = 0; roster < kRosters; ++roster) {
        // Every other roster is generated in hard mode.
        g.HardMode = roster % 2 == 1;
        GenerateRoster(g);
        for (int match = 0; match < kMatchesPerRoster; ++match) {
            SCOPED_TRACE(testing::Message() << "roster " << roster << ", match " << match);
            if (match % 128 == 0) {  // a new season: everybody fresh again
                for (TMageRecord& m : g.Roster) {
                    m.LP = m.MaxLP;
                    m.MP = m.MaxMP;
                }
            }
            // first is 1..127, and second is 1 + (first + k) % 127 with k in 0..125. The two would
            // be equal only for k = 126, so they always differ; first 127 and k 0 give second 1.
            const int first = 1 + pairing.Draw() % 127;
            const int second = 1 + (first + pairing.Draw() % 126) % 127;
            ASSERT_NE(first, second);
            for (int mage : {first, second}) {  // a round's rest
                TMageRecord& m = g.Roster[mage];
                // 20 LP and MP of rest, capped at the maxima.
                m.LP = std::min(m.LP + 20, m.MaxLP);
                m.MP = std::min(m.MP + 20, m.MaxMP);
                if (match % 5 == 0)  // now and then a battered mage, in reach of a knock-out
                    m.LP = std::min(m.MaxLP, 51 + pairing.Draw() % 30);
            }
            // Tournament, round and match slot vary with the match number.
            g.CurrentTournament = match % kTournamentCount;
            g.RoundCounter = 2 + match % 7;
            g.CurrentMatch = match % 64;
            SetUpMatch(g, first, second);

            // Copies to compare talents, experience and money with after the match.
            const TMageRecord startFirst = g.Roster[first];
            const TMageRecord startSecond = g.Roster[second];
            // Odd matches run whole through AutoPlayMatch; even ones go exchange by exchange with
            // checks after each.
            if (match % 2 == 1) {
                AutoPlayMatch(g, host);
            } else {
                for (int exchanges = 0; !g.MatchDecided; ++exchanges) {
                    ASSERT_LT(exchanges, kExchangeLimit);
                    PlayAutoExchange(g, host);
                    ExpectSound(g.Roster[first]);
                    ExpectSound(g.Roster[second]);
                    // The first mage is at most one attack ahead, and it attacks next exactly when
                    // the counts are level.
                    const int lead = g.FirstAttacks - g.SecondAttacks;
                    ASSERT_TRUE(lead == 0 || lead == 1);
                    ASSERT_EQ(g.FirstAttacksNext, lead == 0);
                    if (!g.MatchDecided) {
                        // While the match is open, neither side has more points than attacks.
                        ASSERT_LE(g.FirstPoints, g.FirstAttacks);
                        ASSERT_LE(g.SecondPoints, g.SecondAttacks);
                        if (g.FirstAttacksNext && g.SecondAttacks >= 5) {
                            ASSERT_EQ(g.FirstPoints, g.SecondPoints);  // only a tie plays on
                        }
                    }
                }
            }

            const TMageRecord& f = g.Roster[first];
            const TMageRecord& s = g.Roster[second];
            ExpectSound(f);
            ExpectSound(s);
            ASSERT_TRUE(g.MatchDecided);
            // A decided match never ends level, and its score is stored in the pair of slots at 2
            // * CurrentMatch.
            ASSERT_NE(g.FirstPoints, g.SecondPoints);
            ASSERT_EQ(g.MatchScores[2 * g.CurrentMatch], g.FirstPoints);
            ASSERT_EQ(g.MatchScores[2 * g.CurrentMatch + 1], g.SecondPoints);
            // No doping left in a talent; each level brought one talent point.
            ASSERT_EQ(TalentSum(f) - TalentSum(startFirst), f.Level - startFirst.Level);
            ASSERT_EQ(TalentSum(s) - TalentSum(startSecond), s.Level - startSecond.Level);
            // The first mage gains experience in every match, and money only moves between the two
            // mages.
            ASSERT_GT(f.Experience, startFirst.Experience);
            ASSERT_EQ(f.Money + s.Money, startFirst.Money + startSecond.Money);
            ASSERT_GE(f.MaxLP, startFirst.MaxLP);

            // A loser left at 1 LP was knocked out. Overtime means more than five attacks each
            // with equal counts; short means the second mage made fewer than five.
            const TMageRecord& loser = g.FirstPoints < g.SecondPoints ? f : s;
            knockOuts += loser.LP == 1;
            overtimes += g.SecondAttacks > 5 && g.FirstAttacks == g.SecondAttacks;
            shortMatches += g.SecondAttacks < 5;
        }
    }
    // Matches without the player play no sound, start no frames and show no messages.
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_TRUE(host.TimersStarted.empty());
    EXPECT_TRUE(host.Messages.empty());
    // The matches went every way a match can go.
    EXPECT_GT(knockOuts, 0);
    EXPECT_GT(overtimes, 0);
    EXPECT_GT(shortMatches, 0);
}

}  // namespace
