// The soak: `zandrel_soak SEASONS` plays careers one after the other for that
// many seasons in all, both difficulties in turn, with a player who sometimes
// declines a tournament, fights with strong or cheap spells or retreats, wins
// and loses, and buys in the shop. The game's invariants are checked at
// every tournament's close and the career is saved and loaded at every
// season's end; the peak memory is printed after the first season and at
// the end, so a leak or a growing structure shows.

#include "duel/duel_turn.h"
#include "duel/match_result.h"
#include "persistence/savegame.h"
#include "persistence/settings_file.h"
#include "season/calendar_advance.h"
#include "season/shop_screen.h"
#include "season/tournament.h"
#include "support/career_checks.h"
#include "support/career_fixture.h"
#include "world/calendar.h"
#include "world/roster.h"
#include "world/spell_catalogue.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The peak resident memory of the process so far, in kB.
long PeakMemoryKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

struct Tally {
    int Careers = 0;
    int Tournaments = 0;
    int Declined = 0;
    int MatchesWon = 0;
    int MatchesLost = 0;
    int Retreats = 0;
    int Purchases = 0;
    int RoundTrips = 0;
};

// The player's side: a generator of its own, so that the game's draws stay
// the game's.
class Player {
public:
    explicit Player(std::uint32_t seed) : rng_(seed) {}
    bool Chance(int percent) { return rng_.Draw() % 100 < percent; }

    // One match of the player's on the duel screen, to its end.
    void PlayMatch(TGameState& g, Host& host, Tally& tally)
    {
        const bool strong = Chance(50);
        const bool retreat = Chance(10);
        for (int exchange = 0; exchange < 500 && !g.MatchDecided && !retreat; ++exchange) {
            const int spell = ChooseSpell(g, strong);
            if (spell < 0)
                break;
            PlayDuelTurn(g, host, spell);
        }
        if (!g.MatchDecided) {
            ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);
            ++tally.Retreats;
        }
        const int k = g.CurrentMatch;
        const bool won = g.DrawSlots[2 * k] == kPlayer ? g.MatchScores[2 * k] > g.MatchScores[2 * k + 1]
                                                      : g.MatchScores[2 * k + 1] > g.MatchScores[2 * k];
        ++(won ? tally.MatchesWon : tally.MatchesLost);
        g.CurrentScreen = scTournament;  // "Continue"
    }

    // Now and then a visit to the shop: a spell, a potion of each kind.
    void Shop(TGameState& g, Host& host, Tally& tally)
    {
        if (!Chance(30))
            return;
        g.CurrentScreen = scShop;
        const int moneyBefore = g.Player().Money;
        ClickShopScreen(g, host, 700, 400);  // "Buy Spell"
        if (Chance(50))
            ClickShopScreen(g, host, 700, 430);  // "Buy Magic Potion"
        if (Chance(50))
            ClickShopScreen(g, host, 700, 460);  // "Buy Life Potion"
        tally.Purchases += g.Player().Money < moneyBefore;
        g.CurrentScreen = scTown;
    }

private:
    // The dearest or the cheapest spell of the phase that the player knows
    // and can pay, or -1.
    int ChooseSpell(const TGameState& g, bool dearest)
    {
        const bool attacking = g.FirstAttacksNext;
        const int count = attacking ? kAttackSpellCount : kDefenceSpellCount;
        const int first = attacking ? 0 : kFirstDefenceSpell;
        int best = -1;
        for (int s = 0; s < count; ++s) {
            const int cost = Spell(first + s).Cost;
            if (g.Player().KnownSpell[first + s] != 1 || cost > g.Player().MP)
                continue;
            const int bestCost = best < 0 ? 0 : Spell(first + best).Cost;
            if (best < 0 || (dearest ? cost > bestCost : cost < bestCost))
                best = s;
        }
        return best;
    }

    Random rng_;
};

bool PlayerDrawn(const TGameState& g)
{
    for (int k = 0; k <= g.LastMatchIndex; ++k)
        if (g.DrawSlots[2 * k] == kPlayer)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const int seasons = argc > 1 ? std::atoi(argv[1]) : 10;
    if (seasons < 1) {
        std::fprintf(stderr, "usage: zandrel_soak SEASONS\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    long peakAfterFirstSeason = -1;
    int seasonsPlayed = 0;

    while (seasonsPlayed < seasons) {
        const bool hard = tally.Careers % 2 == 1;
        Player player(4242u + tally.Careers);
        const int length = std::min(1 + tally.Careers % 7, seasons - seasonsPlayed);
        ++tally.Careers;

        CareerHost host;
        host.Decide = [&](const std::string& question) {
            if (question.rfind("Do you want to take part at ", 0) == 0) {
                const bool yes = player.Chance(80);
                tally.Declined += !yes;
                return yes ? MsgAnswer::Yes : MsgAnswer::No;
            }
            return MsgAnswer::Yes;  // leave the tournament
        };
        GamePtr g = NewCareer(host, 1000u + tally.Careers, hard, "Soak Tester " + std::to_string(tally.Careers));

        for (int season = 0; season < length; ++season) {
            for (int t = 0; t < kTournamentCount; ++t) {
                if (PlayerDrawn(*g)) {
                    while (PlayerStillInTournament(*g))
                        if (StartNextMatch(*g, host) == MatchStart::PlayerMatchStarted)
                            player.PlayMatch(*g, host, tally);
                }
                g->CurrentScreen = scTown;
                player.Shop(*g, host, tally);

                const int closed = g->CurrentTournament;
                const int careerPointsBefore = g->CareerPoints;
                NextTournament(*g, host);
                ++tally.Tournaments;
                host.ForgetRecords();  // only the game's own memory may grow

                const std::string broken = BrokenAfterClose(*g, closed, careerPointsBefore);
                if (!broken.empty()) {
                    std::fprintf(stderr, "soak: career %d (%s), season %d, tournament %d: %s\n", tally.Careers,
                                 hard ? "hard" : "standard", season + 1, closed, broken.c_str());
                    std::printf("0 passed, 1 failed\n");
                    return 1;
                }
            }

            // The season's end: save, load into another game, go on with it.
            host.SaveAnswers.push_back("career.sav");
            Saveas1Click(*g, host);
            GamePtr loaded = NewCareer(host, 1);
            host.OpenAnswers.push_back("career.sav");
            Open1Click(*loaded, host);
            if (WriteSavegame(*loaded) != WriteSavegame(*g) || loaded->YearsCompleted != season + 1) {
                std::fprintf(stderr, "soak: career %d, season %d: the saved career did not load back\n",
                             tally.Careers, season + 1);
                std::printf("0 passed, 1 failed\n");
                return 1;
            }
            loaded->Rng = g->Rng;  // the generator is not part of a savegame
            g = std::move(loaded);
            ++tally.RoundTrips;
            host.ForgetRecords();  // only the game's own memory may grow

            if (++seasonsPlayed == 1)
                peakAfterFirstSeason = PeakMemoryKb();
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d seasons in %d careers, %d tournaments, %.1f s (%.2f s a season)\n", seasonsPlayed,
                tally.Careers, tally.Tournaments, seconds, seconds / seasonsPlayed);
    std::printf("soak: the player declined %d tournaments, won %d matches, lost %d, retreated %d times, "
                "bought %d times; %d save-and-load round trips\n",
                tally.Declined, tally.MatchesWon, tally.MatchesLost, tally.Retreats, tally.Purchases,
                tally.RoundTrips);
    std::printf("soak: peak memory %.1f MB after the first season, %.1f MB at the end\n",
                peakAfterFirstSeason / 1024.0, PeakMemoryKb() / 1024.0);
    std::printf("%d passed, 0 failed\n", tally.Tournaments + tally.RoundTrips);
    return 0;
}
