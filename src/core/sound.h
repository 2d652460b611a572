#pragma once
// Sound effects and the two ambient sounds. At most one sound plays at a
// time: a new one cuts off the one playing.

#include "core/game_state.h"
#include "core/host.h"

enum TSoundKind : int {
    sndClick = 1,
    sndTownAmbience = 2,
    sndStart = 3,
    sndFail = 4,
    sndSpell = 5,
    sndDefend = 6,
    sndShopAmbience = 7,
};

void PlaySoundEffect(TGameState& g, Host& host, int kind);
// The audio device's notice that the sound has ended (or was cut off).
void MciNotify(TGameState& g, Host& host);
// The ticks of the two ambient timers: play, then re-arm with a random interval.
void fiepTimer(TGameState& g, Host& host);
void ladTimer(TGameState& g, Host& host);

// The random intervals of the ambient timers, also used at start-up.
int NextTownAmbienceInterval(Random& rng);  // 7000..11999 ms
int NextShopAmbienceInterval(Random& rng);  // 5000..9999 ms
