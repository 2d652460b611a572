/*
 * Plays the game's sounds through the host's audio device, with at most one device kept open in
 * g.SoundDevice. PlaySoundEffect closes any open device before opening the next one, and MciNotify
 * closes the device when the host reports that the sound has ended. The two ambient timer ticks
 * play their sound, then re-arm their timer with a random interval.
 */
#include "core/sound.h"

namespace {

void StopAndClose(Host& host, std::uint32_t device)
{
    host.StopWave(device);
    host.CloseWave(device);
}

}  // namespace

void PlaySoundEffect(TGameState& g, Host& host, int kind)
{
    if (!g.SoundOn)
        return;
    // A nonzero device is a sound still open; it is cut off here, before the kind is checked, so
    // an ambient tick off its screen still stops it.
    if (g.SoundDevice != 0) {
        StopAndClose(host, g.SoundDevice);
        g.SoundDevice = 0;
        // The cut-off sound's late notice must not close the next one.
        g.SkipNextNotify = true;
    }

    const char* file = nullptr;
    switch (kind) {
    case sndClick: file = "klick.wav"; break;
    case sndTownAmbience:
        if (g.CurrentScreen != scTown)
            return;
        // Draws from g.Rng only when this tick plays, so the game's random sequence moves on with
        // each town ambience played.
        file = g.Rng.Draw() % 2 == 0 ? "town.wav" : "town2.wav";
        break;
    case sndStart: file = "start.wav"; break;
    case sndFail: file = "fail.wav"; break;
    case sndSpell: file = "spell.wav"; break;
    case sndDefend: file = "defend.wav"; break;
    case sndShopAmbience:
        if (g.CurrentScreen != scShop)
            return;
        file = "shop.wav";
        break;
    default: return;
    }

    g.SoundDevice = host.OpenWave(file);
    host.PlayWave(g.SoundDevice);
}

void MciNotify(TGameState& g, Host& host)
{
    if (g.SoundDevice == 0)
        return;
    // The flag swallows exactly one notice, the one from the sound cut off in PlaySoundEffect.
    if (g.SkipNextNotify) {
        g.SkipNextNotify = false;
        return;
    }
    StopAndClose(host, g.SoundDevice);
    g.SoundDevice = 0;
}

// Draw gives 0..32767, % 5000 gives 0..4999, so the town interval is 7000..11999 ms and the shop's
// is 5000..9999 ms.
int NextTownAmbienceInterval(Random& rng) { return rng.Draw() % 5000 + 7000; }
int NextShopAmbienceInterval(Random& rng) { return rng.Draw() % 5000 + 5000; }

void fiepTimer(TGameState& g, Host& host)
{
    PlaySoundEffect(g, host, sndTownAmbience);
    host.SetAmbientInterval(AmbientTimer::Town, NextTownAmbienceInterval(g.Rng));
}

void ladTimer(TGameState& g, Host& host)
{
    PlaySoundEffect(g, host, sndShopAmbience);
    host.SetAmbientInterval(AmbientTimer::Shop, NextShopAmbienceInterval(g.Rng));
}
