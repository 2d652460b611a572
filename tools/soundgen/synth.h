#pragma once
// A small additive synthesiser for the game's sound effects: a mono track of
// floating-point samples onto which tones, bells, chirps and noise bursts are
// mixed at given times. Everything is deterministic, so the build makes the
// same files every time.

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 22050;

// A shaped envelope: linear attack, then exponential decay with the given
// time constant, cut at the end of the note with a short release so that no
// note ends in a click.
struct Envelope {
    double Attack = 0.005;  // seconds
    double Decay = 0.3;     // seconds for the level to fall to 1/e
    double Release = 0.01;  // seconds of fade at the very end
};

enum class Wave { Sine, Triangle, Square, Saw };

// A repeatable noise source (the sounds must not change between builds).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next();  // uniform in -1..1
private:
    std::uint32_t state_;
};

class Track {
public:
    explicit Track(double seconds);

    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    // A tone of fixed pitch, with a few harmonics of falling strength when the
    // wave is not a sine (band-limited, so it stays clean at 22 kHz).
    void Tone(double start, double length, double hz, double gain, Wave wave, Envelope env);
    // A tone whose pitch glides from one frequency to another (exponentially).
    void Glide(double start, double length, double fromHz, double toHz, double gain, Wave wave, Envelope env,
               double vibratoHz = 0.0, double vibratoDepth = 0.0);
    // A struck metal body: inharmonic partials (ratios to the base), each with
    // its own decay, the higher ones dying sooner.
    void Bell(double start, double length, double hz, double gain, const std::vector<double>& ratios,
              double decay);
    // Noise through a simple band filter around centreHz (resonance q), shaped
    // by the envelope.
    void NoiseBurst(double start, double length, double centreHz, double q, double gain, Envelope env,
                    std::uint32_t seed);
    // A low murmur of many voices: band-limited noise whose loudness wanders.
    void Murmur(double start, double length, double gain, std::uint32_t seed);

    // Scales the whole track so that its loudest sample reaches peak (below
    // full scale, so nothing clips), with short fades at both ends.
    void Normalise(double peak);

private:
    void Add(long index, double value);
    std::vector<float> samples_;
};

// The envelope's level at time t of a note of the given length.
double EnvelopeLevel(const Envelope& env, double t, double length);
