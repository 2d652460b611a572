#include "sounds.h"

#include <cmath>

namespace {

// Equal-tempered pitch of a note, counted in semitones from A4 (440 Hz).
double Pitch(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A bird's song: a run of quick up-and-down chirps around a pitch.
void BirdSong(Track& t, double start, int chirps, double hz, double gain, std::uint32_t seed)
{
    Noise wobble(seed);
    double at = start;
    for (int i = 0; i < chirps; ++i) {
        const double top = hz * (1.0 + 0.15 * wobble.Next());
        const double len = 0.05 + 0.02 * std::abs(wobble.Next());
        t.Glide(at, len, top * 0.75, top * 1.2, gain, Wave::Sine, {0.004, len * 0.8, 0.01});
        t.Glide(at + len, len * 0.7, top * 1.15, top * 0.85, gain * 0.7, Wave::Sine, {0.003, len, 0.01});
        at += len * 1.9 + 0.03 * std::abs(wobble.Next());
    }
}

// A church bell: a bronze strike with the minor-third "hum" bells are known for.
void ChurchBell(Track& t, double start, double hz, double gain)
{
    t.Bell(start, 2.4, hz, gain, {0.5, 1.0, 1.19, 1.5, 2.0, 2.5, 2.98, 4.2}, 0.9);
}

}  // namespace

const std::vector<SoundRecipe>& AllSounds()
{
    static const std::vector<SoundRecipe> sounds = {
        {"klick.wav", MakeClick},  {"start.wav", MakeStart}, {"town.wav", MakeTown},
        {"town2.wav", MakeTownOther}, {"shop.wav", MakeShop}, {"fail.wav", MakeFail},
        {"spell.wav", MakeSpell},  {"defend.wav", MakeDefend},
    };
    return sounds;
}

Track MakeClick()
{
    Track t(0.06);
    t.NoiseBurst(0.0, 0.03, 3500.0, 4.0, 1.0, {0.0005, 0.004, 0.003}, 11);
    t.Tone(0.0, 0.03, 1900.0, 0.5, Wave::Sine, {0.0005, 0.006, 0.004});
    t.Tone(0.0, 0.02, 900.0, 0.3, Wave::Sine, {0.0005, 0.004, 0.004});
    t.Normalise(0.7);
    return t;
}

Track MakeStart()
{
    // Two trumpets: a call of three short notes and a rising arpeggio to a
    // long major chord, with a drum roll underneath.
    Track t(1.8);
    const Envelope brass{0.025, 0.8, 0.04};
    const Envelope held{0.03, 2.0, 0.25};
    struct Note { double At, Len; int Semi; };
    const Note melody[] = {
        {0.00, 0.12, -2}, {0.14, 0.12, -2}, {0.28, 0.12, -2}, {0.42, 0.26, 3},
        {0.70, 0.18, 7},  {0.90, 0.18, 10}, {1.10, 0.68, 15},
    };
    for (const auto& n : melody) {
        const Envelope& env = n.Len > 0.5 ? held : brass;
        t.Glide(n.At, n.Len, Pitch(n.Semi) * 0.99, Pitch(n.Semi), 0.5, Wave::Saw, env, 5.5, 0.004);
        t.Glide(n.At, n.Len, Pitch(n.Semi - 12), Pitch(n.Semi - 12), 0.2, Wave::Square, env);
    }
    // The second trumpet joins for the chord.
    t.Glide(1.10, 0.68, Pitch(10), Pitch(10), 0.35, Wave::Saw, held, 5.0, 0.004);
    t.Glide(1.10, 0.68, Pitch(6), Pitch(6), 0.3, Wave::Saw, held, 4.6, 0.004);
    // Timpani and a snare roll.
    t.Glide(0.42, 0.5, 110.0, 98.0, 0.6, Wave::Sine, {0.003, 0.18, 0.05});
    t.Glide(1.10, 0.65, 82.0, 73.0, 0.7, Wave::Sine, {0.003, 0.3, 0.1});
    for (int i = 0; i < 14; ++i)
        t.NoiseBurst(0.70 + i * 0.028, 0.05, 2500.0, 1.5, 0.12 + 0.01 * i, {0.001, 0.015, 0.01}, 40u + i);
    t.Normalise(0.85);
    return t;
}

Track MakeTown()
{
    Track t(4.2);
    t.Murmur(0.0, 4.2, 0.55, 7);
    ChurchBell(t, 0.2, Pitch(-5), 0.45);
    ChurchBell(t, 1.6, Pitch(-5), 0.4);
    BirdSong(t, 0.5, 5, 3800.0, 0.18, 3);
    BirdSong(t, 2.1, 4, 4600.0, 0.14, 5);
    BirdSong(t, 3.2, 3, 3400.0, 0.16, 9);
    // A hammer on an anvil somewhere down the street.
    for (int i = 0; i < 3; ++i)
        t.Bell(2.6 + 0.45 * i, 0.4, 1320.0, 0.12, {1.0, 2.76, 5.4}, 0.08);
    t.Normalise(0.8);
    return t;
}

Track MakeTownOther()
{
    Track t(4.8);
    t.Murmur(0.0, 4.8, 0.5, 21);
    // A cuckoo in the trees behind the walls.
    for (int i = 0; i < 3; ++i) {
        const double at = 0.3 + 0.9 * i;
        t.Glide(at, 0.16, Pitch(4), Pitch(3), 0.25, Wave::Sine, {0.01, 0.2, 0.04});
        t.Glide(at + 0.22, 0.22, Pitch(0), Pitch(-1), 0.25, Wave::Sine, {0.01, 0.25, 0.05});
    }
    // A cart on the cobbles: a rumble with the clack of each stone.
    t.NoiseBurst(1.2, 2.2, 180.0, 1.2, 0.35, {0.5, 3.0, 0.6}, 33);
    for (int i = 0; i < 16; ++i)
        t.NoiseBurst(1.3 + i * 0.13, 0.05, 900.0, 3.0, 0.18, {0.001, 0.02, 0.01}, 60u + i);
    // A vendor's hand bell.
    for (int i = 0; i < 5; ++i)
        t.Bell(3.0 + 0.16 * i, 0.6, i % 2 ? 1568.0 : 1480.0, 0.16, {1.0, 2.0, 2.9, 4.1}, 0.2);
    BirdSong(t, 2.6, 3, 4200.0, 0.12, 17);
    t.Normalise(0.8);
    return t;
}

Track MakeShop()
{
    Track t(2.0);
    // The bell on its spring above the door, struck twice as the door swings.
    t.Bell(0.0, 1.4, 1318.5, 0.5, {1.0, 2.0, 2.75, 4.1, 5.4}, 0.45);
    t.Bell(0.18, 1.3, 1318.5, 0.35, {1.0, 2.0, 2.75, 4.1, 5.4}, 0.4);
    t.Bell(0.40, 1.2, 1318.5, 0.2, {1.0, 2.0, 2.75, 4.1, 5.4}, 0.35);
    // Coins poured on the counter: small bright clinks, quicker as they settle.
    Noise scatter(5);
    double at = 1.0;
    for (int i = 0; i < 9; ++i) {
        const double hz = 3200.0 + 900.0 * scatter.Next();
        t.Bell(at, 0.25, hz, 0.22, {1.0, 1.52, 2.41}, 0.05);
        t.NoiseBurst(at, 0.02, 6000.0, 2.0, 0.1, {0.0005, 0.005, 0.005}, 80u + i);
        at += 0.11 - 0.008 * i + 0.02 * scatter.Next();
    }
    t.Normalise(0.8);
    return t;
}

Track MakeFail()
{
    // The magic escapes with a hiss that sinks, and a sad falling tone.
    Track t(0.9);
    for (int i = 0; i < 8; ++i)
        t.NoiseBurst(0.08 * i, 0.2, 3000.0 - 320.0 * i, 2.5, 0.45 - 0.04 * i, {0.01, 0.08, 0.05}, 100u + i);
    t.Glide(0.05, 0.8, 620.0, 140.0, 0.4, Wave::Triangle, {0.02, 0.4, 0.15}, 9.0, 0.03);
    t.Normalise(0.8);
    return t;
}

Track MakeSpell()
{
    // Three voices rise together into a bright chord, sparkles above them.
    Track t(1.3);
    const Envelope swell{0.5, 1.5, 0.3};
    t.Glide(0.0, 1.25, 220.0, 880.0, 0.3, Wave::Triangle, swell, 6.0, 0.01);
    t.Glide(0.0, 1.25, 277.0, 1108.0, 0.22, Wave::Triangle, swell, 6.5, 0.01);
    t.Glide(0.0, 1.25, 330.0, 1318.0, 0.2, Wave::Sine, swell, 7.0, 0.01);
    Noise sparkle(77);
    for (int i = 0; i < 14; ++i) {
        const double at = 0.2 + 0.07 * i;
        const double hz = 2500.0 + 1500.0 * std::abs(sparkle.Next()) + 80.0 * i;
        t.Tone(at, 0.2, hz, 0.08, Wave::Sine, {0.002, 0.05, 0.02});
    }
    t.NoiseBurst(0.3, 0.9, 5000.0, 1.0, 0.08, {0.5, 1.0, 0.2}, 9);
    t.Normalise(0.8);
    return t;
}

Track MakeDefend()
{
    // A metal shield struck: a sharp hit, then the shield's ringing.
    Track t(1.0);
    t.NoiseBurst(0.0, 0.06, 2000.0, 1.0, 0.9, {0.0005, 0.015, 0.01}, 5);
    t.Bell(0.0, 0.98, 523.0, 0.5, {1.0, 1.59, 2.14, 2.3, 2.65, 3.5, 4.1}, 0.35);
    t.Glide(0.0, 0.2, 160.0, 110.0, 0.4, Wave::Sine, {0.002, 0.06, 0.05});
    t.Normalise(0.85);
    return t;
}
