#include "support/looking_player.h"

#include "season/tournament.h"
#include "support/career_fixture.h"
#include "world/calendar.h"
#include "world/spell_catalogue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Where the screens take the clicks used here.
constexpr const char* kTownTournament = "click 300 520";
constexpr const char* kTownNext = "click 700 490";
constexpr const char* kTournamentBack = "click 700 500";
constexpr const char* kTournamentPlay = "click 580 500";
constexpr const char* kTournamentFastPlay = "click 450 500";
constexpr const char* kDuelButton = "click 700 410";  // "Retreat", then "Continue"
constexpr int kSpellRows = 6;

// The cell of a spell of the phase: the screen's grid of groups and rows.
std::string ClickSpellCell(int spellOfPhase)
{
    const int group = spellOfPhase / kSpellRows;
    const int row = spellOfPhase % kSpellRows;
    return "click " + std::to_string(154 * group + 30) + " " + std::to_string(21 * row + 436);
}

// The cheapest spell of the phase that the player can pay.
std::optional<int> ChooseSpell(const TGameState& g)
{
    const TMageRecord& player = g.Player();
    const bool attack = g.FirstAttacksNext;
    const int count = attack ? kAttackSpellCount : kDefenceSpellCount;
    std::optional<int> chosen;
    for (int s = 0; s < count; ++s) {
        const int spell = attack ? s : kFirstDefenceSpell + s;
        const int cost = Spell(spell).Cost;
        if (player.KnownSpell[spell] != 1 || cost > player.MP)
            continue;
        const int chosenCost = chosen ? Spell(attack ? *chosen : kFirstDefenceSpell + *chosen).Cost : 0;
        if (!chosen || cost < chosenCost)
            chosen = s;
    }
    return chosen;
}

bool NextMatchIsPlayers(const TGameState& g)
{
    const int next = g.CurrentMatch + 1;
    return g.CurrentMatch != g.LastMatchIndex && next < kMageCount / 2 && g.DrawSlots[2 * next] == kPlayer;
}

}  // namespace

LookingPlayer::LookingPlayer(std::uint32_t seed, std::filesystem::path folder)
    : folder_(std::move(folder)), before_(std::filesystem::current_path()),
      session_((std::filesystem::current_path(folder_), seed), log_)
{
}

LookingPlayer::~LookingPlayer() { std::filesystem::current_path(before_); }

void LookingPlayer::Do(const std::string& line)
{
    const ParsedScript parsed = ParseScript(line + "\n");
    ASSERT_FALSE(parsed.Error) << line;
    ASSERT_EQ(parsed.Lines.size(), 1u) << line;
    script_ += line + "\n";
    const std::string failure = session_.Run(parsed.Lines.front().Action);
    ASSERT_EQ(failure, "") << line;
}

void LookingPlayer::PlayMatch()
{
    // A match always ends: every cast costs MP, and the player retreats when
    // it can pay for nothing.
    for (int exchange = 0; exchange < 1000 && !Game().MatchDecided; ++exchange) {
        const std::optional<int> spell = ChooseSpell(Game());
        if (!spell) {
            Do(kDuelButton);
            break;
        }
        Do(ClickSpellCell(*spell));
        Do("wait 2300");
    }
    ASSERT_TRUE(Game().MatchDecided);
    Do(kDuelButton);
}

void LookingPlayer::PlayTournament(bool takePartNext, const std::string& statePath)
{
    ASSERT_EQ(Game().CurrentScreen, scTown);
    Do(kTownTournament);
    // The player's match in progress is not yet counted in the draw.
    for (int step = 0; step < 1000 && (Game().CurrentScreen == scDuel || PlayerStillInTournament(Game())); ++step) {
        if (Game().CurrentScreen == scDuel) {
            PlayMatch();
            continue;
        }
        Do(NextMatchIsPlayers(Game()) ? kTournamentPlay : kTournamentFastPlay);
    }
    ASSERT_EQ(Game().CurrentScreen, scTournament);
    Do(kTournamentBack);

    // "Next" asks to leave a tournament that is not over, then whether to
    // take part in the next one where its class asks.
    if (!TournamentComplete(Game()))
        Do("answer yes");
    const int next = (Game().CurrentTournament + 1) % kTournamentCount;
    if (CalendarEntry(next).Class >= 3)
        Do(takePartNext ? "answer yes" : "answer no");
    Do(kTownNext);
    ASSERT_EQ(Game().CurrentTournament, next);
    if (!statePath.empty())
        Do("state " + statePath);
}
