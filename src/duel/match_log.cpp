/*
 * Collects exchange reports into the log of one match. A fresh log with a new Match number starts
 * when a report opens a match, follows a decided one or comes from other mages. MatchExperience
 * then sums one mage's cast experience over the log.
 */
#include "duel/match_log.h"

#include <initializer_list>

namespace {

void StartNewLog(TMatchLog& log)
{
    ++log.Match;
    log.Exchanges.clear();
    log.Decision.reset();
}

bool BelongsToLoggedMatch(const TMatchLog& log, const TExchangeReport& exchange)
{
    // A log that is already decided never takes more exchanges.
    if (log.Exchanges.empty() || log.Decision || exchange.OpensMatch())
        return false;
    const TExchangeReport& last = log.Exchanges.back();
    return last.FirstMage == exchange.FirstMage && last.SecondMage == exchange.SecondMage;
}

}  // namespace

void LogExchange(TMatchLog& log, const TExchangeReport& exchange)
{
    if (!BelongsToLoggedMatch(log, exchange))
        StartNewLog(log);
    log.Exchanges.push_back(exchange);
    if (exchange.Decision)
        log.Decision = exchange.Decision;
}

void LogRetreat(TMatchLog& log, const TMatchReport& retreat)
{
    // The log continues only for a retreat whose loser was the last exchange's first mage and
    // whose winner was its second.
    const bool sameMages = !log.Exchanges.empty() && retreat.Loser == log.Exchanges.back().FirstMage &&
                           retreat.Winner == log.Exchanges.back().SecondMage;
    if (log.Decision || !sameMages)
        StartNewLog(log);
    log.Decision = retreat;
}

TMatchExperience MatchExperience(const TMatchLog& log, int mage)
{
    TMatchExperience total;
    for (const TExchangeReport& exchange : log.Exchanges) {
        for (const TCastReport* cast : {&exchange.Attack, &exchange.Defence}) {
            if (cast->Mage != mage)
                continue;
            const TExperienceReport& gained = cast->Experience;
            // LevelBefore comes from the mage's first cast in the log, and LevelAfter from its
            // last.
            if (total.LevelBefore == 0)
                total.LevelBefore = gained.LevelBefore;
            total.LevelAfter = gained.LevelAfter;
            total.Points += gained.Points;
            if (gained.LevelReached())
                total.LevelUps.push_back(gained);
        }
    }
    return total;
}
