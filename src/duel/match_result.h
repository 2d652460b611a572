#pragma once
// The result of a match: experience and levels, the decision on points with
// the tournament points it gives, and the forfeit that turns a knock-out, a
// give-up or a retreat into a points result.

#include "core/game_state.h"
#include "core/host.h"
#include "duel/exchange_report.h"

#include <optional>

TExperienceReport GainExperience(TGameState& g, int mage, int points, int talent);
// Decides the match on points; nothing while they are level.
std::optional<TMatchReport> DecideMatch(TGameState& g);
void AwardLoserPoints(TGameState& g, int loser);
// The tournament points of a mage that loses in the round of RoundCounter
// roundCounter (2 = the final) of a class 1..4 tournament; nothing where it
// keeps what it has (none, as everybody starts a tournament with none).
std::optional<int> LoserPoints(int roundCounter, int tournamentClass);
// The points of the final's winner in a class 1..4 tournament.
int FinalWinnerPoints(int tournamentClass);
// The loser gives the match away (how says why); the winner is given one
// point more than the loser unless it leads already. Empty only for a loser
// that is neither of the match's mages and leaves the points level.
std::optional<TMatchReport> ForfeitMatch(TGameState& g, Host& host, int loser, TMatchEnd how);
