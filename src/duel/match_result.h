#pragma once
#include "core/game_state.h"
#include "core/host.h"

void GainExperience(TGameState& g, int mage, int points, int talent);
void DecideMatch(TGameState& g);
void AwardLoserPoints(TGameState& g, int loser);
void ForfeitMatch(TGameState& g, Host& host, int loser);
