#pragma once
// Tournament entry, the draw and its rounds, and the computer mages' purchases.

#include "core/game_state.h"
#include "core/host.h"

#include <string>

enum class MatchStart { RoundAdvanced, ComputerMatchPlayed, PlayerMatchStarted };

void EnterTournament(TGameState& g, Host& host);
MatchStart StartNextMatch(TGameState& g, Host& host);
void AdvanceRound(TGameState& g);
bool TournamentComplete(const TGameState& g);
void BuyOfferedSpells(TGameState& g);
// "Witchhavn Open, 1st Round" ... ", Final" for the current tournament and
// round; empty between rounds.
std::string RoundTitle(const TGameState& g, const TextSource& texts);
// The player's next opponent in the current round, 0 when there is none.
int NextOpponent(const TGameState& g);
// Field size and RoundCounter at entry by class 1..4.
int FieldSize(int tournamentClass);
int EntryRoundCounter(int tournamentClass);
// Whether the player of a class 1..4 tournament is asked to take part (else
// it always does).
bool PlayerAsked(int tournamentClass);
// "1st Round" .. "Final" for a RoundCounter of a class 1..4 tournament;
// empty for a round the class does not have.
std::string RoundName(int roundCounter, int tournamentClass, const TextSource& texts);
