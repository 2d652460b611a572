#include "season/tournament.h"

#include "duel/auto_match.h"
#include "duel/duel_turn.h"
#include "world/calendar.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// What a tournament's class sets: the size of its field and the RoundCounter
// of its first round (the final is RoundCounter 2).
struct TClassRule {
    int FieldSize;
    int EntryRoundCounter;
    // A computer mage enters when both its MP and its LP stand at least at
    // this many tenths of their maxima (0: every computer mage enters).
    int FitnessTenths;
    bool PlayerAsked;  // the player may decline
};

constexpr TClassRule kClassRules[] = {
    /* A */ {128, 8, 0, false},
    /* B */ {128, 8, 0, false},
    /* C */ {64, 7, 5, true},
    /* D */ {32, 6, 8, true},
};

constexpr const TClassRule& ClassRule(int tournamentClass)
{
    // The calendar holds classes 1..4 only; anything else is read as the
    // nearest class rather than outside the table.
    return kClassRules[std::clamp(tournamentClass, 1, 4) - 1];
}

// Round names by RoundCounter (2 = the final) and class A/B, C, D; an empty
// entry is a round the class does not have.
constexpr Translatable kFinal = TR_TEXT("Tournament", "Final");
constexpr Translatable kSemifinals = TR_TEXT("Tournament", "Semifinals");
constexpr Translatable kQuarterfinals = TR_TEXT("Tournament", "Quarterfinals");
constexpr Translatable kRound4 = TR_TEXT("Tournament", "4th Round");
constexpr Translatable kRound3 = TR_TEXT("Tournament", "3rd Round");
constexpr Translatable kRound2 = TR_TEXT("Tournament", "2nd Round");
constexpr Translatable kRound1 = TR_TEXT("Tournament", "1st Round");
constexpr Translatable kRoundNames[9][3] = {
    /* 0 */ {{}, {}, {}},
    /* 1 */ {{}, {}, {}},
    /* 2 */ {kFinal, kFinal, kFinal},
    /* 3 */ {kSemifinals, kSemifinals, kSemifinals},
    /* 4 */ {kQuarterfinals, kQuarterfinals, kQuarterfinals},
    /* 5 */ {kRound4, kRound3, kRound2},
    /* 6 */ {kRound3, kRound2, kRound1},
    /* 7 */ {kRound2, kRound1, {}},
    /* 8 */ {kRound1, {}, {}},
};

constexpr int RoundTitleColumn(int tournamentClass)
{
    return std::max(std::clamp(tournamentClass, 1, 4) - 2, 0);  // A and B share a column
}

const TCalendarEntry& CurrentInfo(const TGameState& g) { return CalendarEntry(g.CurrentTournament); }


bool FitFor(const TMageRecord& mage, int tenths)
{
    if (tenths == 0)
        return true;
    // In 64 bits: a loaded game may hold values up to a thousand million.
    const auto mp = static_cast<std::int64_t>(mage.MP);
    const auto lp = static_cast<std::int64_t>(mage.LP);
    return 10 * mp >= static_cast<std::int64_t>(tenths) * mage.MaxMP &&
           10 * lp >= static_cast<std::int64_t>(tenths) * mage.MaxLP;
}

// The player's mage always stands first in its pair, so that its match is
// always played from the first mage's side of the duel.
void PutPlayerFirst(TGameState& g, int matchCount)
{
    for (int k = 0; k < matchCount; ++k)
        if (g.DrawSlots[2 * k + 1] == kPlayer)
            std::swap(g.DrawSlots[2 * k], g.DrawSlots[2 * k + 1]);
}

int Regain(int value, int amount, int maximum) { return std::min(value + amount, maximum); }

}  // namespace

int FieldSize(int tournamentClass) { return ClassRule(tournamentClass).FieldSize; }

int EntryRoundCounter(int tournamentClass) { return ClassRule(tournamentClass).EntryRoundCounter; }

bool PlayerAsked(int tournamentClass) { return ClassRule(tournamentClass).PlayerAsked; }

std::string RoundName(int roundCounter, int tournamentClass, const TextSource& texts)
{
    if (roundCounter < 0 || roundCounter > 8)
        return {};
    return texts.Text(kRoundNames[roundCounter][RoundTitleColumn(tournamentClass)]);
}

void EnterTournament(TGameState& g, Host& host)
{
    const TCalendarEntry& info = CurrentInfo(g);
    const TClassRule& rule = ClassRule(info.Class);

    // Whether the player takes part: asked only where the class lets it choose.
    TMageRecord& player = g.Player();
    if (rule.PlayerAsked) {
        const std::string question =
            host.Text(TR_TEXT("Messages", "Do you want to take part at %1 ?"), {host.Text(info.Name)});
        player.Entered =
            host.ShowMessage(question, "", MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes ? 1 : 0;
    } else {
        player.Entered = 1;
    }

    // A new tournament: nobody has points in it yet.
    for (TMageRecord& mage : g.Roster)
        mage.TournamentPoints = 0;

    // The computer mages enter by their fitness after the rest days.
    for (int m = 1; m < kMageCount; ++m)
        g.Roster[m].Entered = FitFor(g.Roster[m], rule.FitnessTenths) ? 1 : 0;

    // The class sets the size of the field and the round it starts in.
    const int fieldSize = rule.FieldSize;
    g.RoundCounter = rule.EntryRoundCounter;

    // A field too small is filled from mage 126 downwards whatever their
    // state; mage 127 and the player's mage are never added this way.
    int entered = static_cast<int>(std::count_if(g.Roster.begin(), g.Roster.end(),
                                                 [](const TMageRecord& mage) { return mage.Entered == 1; }));
    for (int m = kMageCount - 2; m > kPlayer && entered < fieldSize; --m) {
        if (g.Roster[m].Entered == 0) {
            g.Roster[m].Entered = 1;
            ++entered;
        }
    }

    // The field is taken from the ranking: the best-ranked entrants fill
    // it, the lowest-ranked ones beyond its size stay out.
    g.LastMatchIndex = fieldSize / 2 - 1;
    int filled = 0;
    for (int p = 0; p < kMageCount && filled < fieldSize; ++p) {
        const int mage = g.RankingOrder[p];
        if (g.Roster[mage].Entered == 1)
            g.DrawSlots[filled++] = mage;
    }

    // The places are random: no seeds, no byes.
    for (int i = 0; i < 1001; ++i) {
        const int r1 = g.Rng.Draw();
        const int r2 = g.Rng.Draw();
        std::swap(g.DrawSlots[r1 % fieldSize], g.DrawSlots[r2 % fieldSize]);
    }

    // The player's mage stands first in its pair.
    PutPlayerFirst(g, fieldSize / 2);

    // A player who said Yes (or had no choice) but ranked too low for the
    // field is told so.
    if (player.Entered == 1) {
        const auto end = g.DrawSlots.begin() + fieldSize;
        if (std::find(g.DrawSlots.begin(), end, kPlayer) == end)
            ShowMessage(host, TR_TEXT("Messages", "Sorry, you are not qualified."), {}, MsgButtons::Ok, MsgIcon::Warning);
    }
}

MatchStart StartNextMatch(TGameState& g, Host& host)
{
    if (g.CurrentMatch == g.LastMatchIndex) {
        AdvanceRound(g);
        return MatchStart::RoundAdvanced;
    }
    ++g.CurrentMatch;
    SetUpMatch(g, g.DrawSlots[2 * g.CurrentMatch], g.DrawSlots[2 * g.CurrentMatch + 1]);
    if (g.FirstMage == kPlayer)
        return MatchStart::PlayerMatchStarted;  // played on the duel screen
    AutoPlayMatch(g, host);
    return MatchStart::ComputerMatchPlayed;
}

void AdvanceRound(TGameState& g)
{
    // The final has no next round; nothing asks for one, and should anything
    // do so the decided final is left as it stands.
    if (g.RoundCounter <= 2)
        return;

    // The winners move to the front of the draw; in ascending order the
    // compaction never overwrites a pair not yet read.
    for (int k = 0; k <= g.LastMatchIndex; ++k) {
        const bool firstWon = g.MatchScores[2 * k] > g.MatchScores[2 * k + 1];
        g.DrawSlots[k] = firstWon ? g.DrawSlots[2 * k] : g.DrawSlots[2 * k + 1];
    }
    // Half as many matches in the next round, the player's mage again first
    // in its pair.
    g.LastMatchIndex = (g.LastMatchIndex + 1) / 2 - 1;
    const int matchCount = g.LastMatchIndex + 1;
    PutPlayerFirst(g, matchCount);

    // The computer mages left in the draw recover between rounds; the
    // player recovers only through the shop's potions.
    for (int slot = 0; slot < 2 * matchCount; ++slot) {
        const int m = g.DrawSlots[slot];
        if (m == kPlayer)
            continue;
        TMageRecord& mage = g.Roster[m];
        mage.LP = Regain(mage.LP, 20, mage.MaxLP);
        mage.MP = Regain(mage.MP, 20, mage.MaxMP);
    }

    // The next round starts before its first match, one step nearer the
    // final, and its screen opens on the first page of the draw.
    g.CurrentMatch = -1;
    --g.RoundCounter;
    g.TournamentPage = 1;
}

bool TournamentComplete(const TGameState& g) { return g.RoundCounter == 2 && g.CurrentMatch != -1; }

void BuyOfferedSpells(TGameState& g)
{
    const int spell = g.ShopSpell[g.CurrentTournament];
    const int price = g.ShopPrice[g.CurrentTournament];
    for (int m = 1; m < kMageCount; ++m) {
        TMageRecord& mage = g.Roster[m];
        if (mage.KnownSpell[spell] == 0 && mage.Money >= price) {
            mage.Money -= price;
            mage.KnownSpell[spell] = 1;
        }
    }
}

std::string RoundTitle(const TGameState& g, const TextSource& texts)
{
    const TCalendarEntry& info = CurrentInfo(g);
    const std::string round = RoundName(g.RoundCounter, info.Class, texts);
    if (round.empty())
        return {};
    return texts.Text(TR_TEXT("Tournament", "%1, %2"), {texts.Text(info.Name), round});
}

int NextOpponent(const TGameState& g)
{
    int opponent = 0;
    if (TournamentComplete(g))
        return opponent;
    for (int k = 0; k <= g.LastMatchIndex; ++k)
        if (g.DrawSlots[2 * k] == kPlayer && k > g.CurrentMatch)
            opponent = g.DrawSlots[2 * k + 1];
    return opponent;
}
