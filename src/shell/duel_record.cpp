/*
 * Turns the player's match log into the words of TDuelRecord and builds the record text and the
 * status line. FollowTournament empties the record when the player, year or tournament changes.
 * CatchUp calls it first, then adds a heading for each newly logged match and only the exchanges
 * and decision not yet told. Every change raises changes_, so a window can compare counts instead
 * of texts.
 */
#include "shell/duel_record.h"

#include "duel/exchange_words.h"
#include "season/tournament.h"
#include "season/tournament_screen.h"
#include "world/calendar.h"

namespace {

// The other mage of the player's logged match.
int OpponentOf(const TMatchLog& log)
{
    // The first exchange names both mages, and the one who is not the player is the opponent.
    if (!log.Exchanges.empty())
        return log.Exchanges.front().FirstMage == kPlayer ? log.Exchanges.front().SecondMage
                                                          : log.Exchanges.front().FirstMage;
    if (log.Decision)
        return log.Decision->Winner == kPlayer ? log.Decision->Loser : log.Decision->Winner;
    return kPlayer;
}

}  // namespace

void TDuelRecord::FollowTournament(const TGameState& g, const TextSource& texts)
{
    const std::string& player = g.Player().Name;
    // Repeated calls within one tournament return here, leaving the record and changes_ untouched.
    if (player == player_ && g.YearsCompleted == year_ && g.CurrentTournament == tournament_)
        return;
    player_ = player;
    year_ = g.YearsCompleted;
    tournament_ = g.CurrentTournament;
    title_.clear();
    // A title needs a player and a tournament index inside the calendar. Adding 1 to the completed
    // years names the current year, so 0 completed gives the ordinal of 1.
    if (!player.empty() && tournament_ >= 0 && tournament_ < kTournamentCount)
        title_ = texts.Text(TR_TEXT("DuelRecord", "%1, %2 year"), {texts.Text(CalendarEntry(tournament_).Name),
                                                                  Ordinal(year_ + 1, TOrdinalKind::Year, texts)});
    matches_.clear();
    ++changes_;
}

void TDuelRecord::CatchUp(const TGameState& g, const TMatchLog& log, const TextSource& texts)
{
    FollowTournament(g, texts);
    // An empty log adds no heading.
    if (log.Exchanges.empty() && !log.Decision)
        return;
    // A new match number starts a fresh heading and resets both counters; the same number keeps
    // appending to the last match.
    if (log.Match != loggedMatch_) {
        loggedMatch_ = log.Match;
        exchangesTold_ = 0;
        decisionTold_ = false;
        const int opponent = OpponentOf(log);
        matches_.push_back(
            {texts.Text(TR_TEXT("DuelRecord", "%1: you against %2"), {RoundTitle(g, texts), g.Roster[opponent].Name}),
             {},
             {}});
        ++changes_;
    }
    // A log told before the record was emptied stays told.
    if (matches_.empty())
        return;
    std::vector<std::string>& lines = matches_.back().Lines;
    // Only exchanges beyond exchangesTold_ are worded: with three logged and two told, one line is
    // added.
    for (; exchangesTold_ < log.Exchanges.size(); ++exchangesTold_) {
        lines.push_back(ExchangeWords(g, log.Exchanges[exchangesTold_], texts));
        ++changes_;
    }
    if (log.Decision && !decisionTold_) {
        decisionTold_ = true;
        std::string& decision = matches_.back().Decision;
        // Each decision line is joined with spaces into Decision, which the status line uses, and
        // is also appended to Lines; decisionTold_ makes this happen once.
        for (std::string& line : DecisionWords(g, *log.Decision, log, texts)) {
            decision += (decision.empty() ? "" : " ") + line;
            lines.push_back(std::move(line));
        }
        ++changes_;
    }
}

std::string TDuelRecord::LastLine() const
{
    if (matches_.empty())
        return {};
    const TRecordedMatch& last = matches_.back();
    // A match with only its heading so far shows the heading.
    return last.Lines.empty() ? last.Heading : last.Lines.back();
}

std::string DuelRecordText(const TDuelRecord& record, const TextSource& texts)
{
    std::string text = record.Title().empty() ? texts.Text(TR_TEXT("DuelRecord", "Duel record"))
                                              : texts.Text(TR_TEXT("DuelRecord", "Duel record: %1"), {record.Title()});
    text += "\n";
    // With no matches, a placeholder line follows the title.
    if (record.Matches().empty())
        text += "\n" + texts.Text(TR_TEXT("DuelRecord", "No match of yours yet.")) + "\n";
    for (const TRecordedMatch& match : record.Matches()) {
        text += "\n" + match.Heading + "\n";
        for (const std::string& line : match.Lines)
            text += "  " + line + "\n";
    }
    return text;
}

std::string StatusLine(const TGameState& g, const TDuelRecord& record, const TMatchLog& log, const TextSource& texts)
{
    if (g.CurrentScreen == scTitle)
        return {};
    if (g.CurrentScreen != scDuel)
        return PlayerSituation(g, texts);
    // A match just set up, or whose first exchange the stage does not show
    // yet, has nothing to tell.
    const bool started = g.MatchDecided || g.FirstAttacks > 0 || g.SecondAttacks > 0;
    // The player is the first mage; the spell list shows the phase at once,
    // so the line names the same phase, before the exchange is told.
    if (!started || record.Matches().empty() || record.MatchTold() != log.Match)
        return texts.Text(g.FirstAttacksNext ? TR_TEXT("Status", "Your match against %1: choose an attack spell.")
                                             : TR_TEXT("Status", "Your match against %1: choose a defence spell."),
                          {g.Roster[g.SecondMage].Name});
    // A decided match: its result, points and experience at once.
    const std::string& decision = record.Matches().back().Decision;
    // Until the decision is told, this is the latest exchange's line, or the heading when no
    // exchange has been worded yet.
    return decision.empty() ? record.LastLine() : decision;
}
