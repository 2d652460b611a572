/*
 * Mixes synthesised sound into a Track's float buffer at kSampleRate samples per second. Glide,
 * Bell, NoiseBurst and Murmur turn start and length in seconds into sample indices and sum into
 * the buffer through Add, which drops any index outside it. Tone goes through Glide; WaveSample
 * shapes each sample, EnvelopeLevel sets its loudness and Noise supplies repeatable randomness.
 * Normalise scales by the loudest sample present when it runs, so sound mixed in afterwards is
 * neither scaled nor faded.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One period of the wave at phase p (radians), built from harmonics that stay
// below the Nyquist frequency for the note's pitch.
double WaveSample(Wave wave, double phase, double hz)
{
    if (wave == Wave::Sine)
        return std::sin(phase);
    // Harmonics are limited to those under 500 Hz below Nyquist: 440 Hz gives 10525/440 = 23, and
    // 5000 Hz gives 2; above 10525 Hz the max keeps the fundamental.
    const int maxHarmonic = std::max(1, static_cast<int>((kSampleRate / 2.0 - 500.0) / hz));
    double sum = 0.0;
    for (int k = 1; k <= std::min(maxHarmonic, 24); ++k) {
        switch (wave) {
        case Wave::Square:
            if (k % 2 == 1)
                sum += std::sin(k * phase) / k;
            break;
        case Wave::Triangle:
            if (k % 2 == 1)
                sum += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(k * phase) / (k * k);
            break;
        case Wave::Saw:
            sum += std::sin(k * phase) / k;
            break;
        case Wave::Sine:
            break;
        }
    }
    // The full triangle series peaks near π²/8 ≈ 1.23, so 0.81 brings it to about 1.
    return wave == Wave::Triangle ? sum * 0.81 : sum * 0.6;
}

}  // namespace

double Noise::Next()
{
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits run 0..16777215; dividing by half of that and subtracting 1 maps them onto
    // -1..1 inclusive.
    return static_cast<double>(state_ >> 8) / 8388607.5 - 1.0;
}

double EnvelopeLevel(const Envelope& env, double t, double length)
{
    if (t < 0.0 || t >= length)
        return 0.0;
    // With zero attack the note starts at full level.
    double level = env.Attack > 0.0 && t < env.Attack ? t / env.Attack : 1.0;
    const double sinceAttack = std::max(0.0, t - env.Attack);
    // Decay is timed from the end of the attack: with Decay 0.3, the level is about 0.37 at 0.3 s
    // after it.
    level *= std::exp(-sinceAttack / env.Decay);
    const double left = length - t;
    // The release is a linear ramp to zero over the last Release seconds, on top of the decay.
    if (env.Release > 0.0 && left < env.Release)
        level *= left / env.Release;
    return level;
}

// The length truncates: 0.06 s gives 1323 samples.
Track::Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

void Track::Add(long index, double value)
{
    if (index >= 0 && index < static_cast<long>(samples_.size()))
        samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Track::Tone(double start, double length, double hz, double gain, Wave wave, Envelope env)
{
    Glide(start, length, hz, hz, gain, wave, env);
}

void Track::Glide(double start, double length, double fromHz, double toHz, double gain, Wave wave, Envelope env,
                  double vibratoHz, double vibratoDepth)
{
    // Start and length truncate to whole samples.
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(length * kSampleRate);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Pitch moves exponentially, so halfway through a 220 to 880 Hz glide it is 440 Hz; fromHz
        // must not be zero.
        double hz = fromHz * std::pow(toHz / fromHz, t / length);
        if (vibratoHz > 0.0)
            hz *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        // Accumulating phase each sample keeps the wave continuous while the pitch changes.
        phase += kTwoPi * hz / kSampleRate;
        Add(first + i, gain * EnvelopeLevel(env, t, length) * WaveSample(wave, phase, hz));
    }
}

void Track::Bell(double start, double length, double hz, double gain, const std::vector<double>& ratios,
                 double decay)
{
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(length * kSampleRate);
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const double partialHz = hz * ratios[p];
        // Partials above 10825 Hz are skipped.
        if (partialHz > kSampleRate / 2.0 - 200.0)
            continue;
        // Partial p is weaker and shorter: p=2 gets gain/2.4 and decay/2.
        const double partialGain = gain / (1.0 + 0.7 * static_cast<double>(p));
        const Envelope env{0.002, decay / (1.0 + 0.5 * static_cast<double>(p)), 0.02};
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            Add(first + i, partialGain * EnvelopeLevel(env, t, length) * std::sin(kTwoPi * partialHz * t));
        }
    }
}

void Track::NoiseBurst(double start, double length, double centreHz, double q, double gain, Envelope env,
                       std::uint32_t seed)
{
    // A two-pole resonator (state-variable filter) gives band noise whose
    // width shrinks as q grows.
    Noise noise(seed);
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(length * kSampleRate);
    // q under 0.5 is treated as 0.5, so damping is at most 2.
    const double damping = 1.0 / std::max(q, 0.5);
    // This filter stays stable only while f + damping is below 2.
    const double f = std::min(2.0 * std::sin(3.141592653589793 * std::min(centreHz, kSampleRate / 4.0) / kSampleRate),
                              1.8 - damping);
    double low = 0.0, band = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double high = noise.Next() - low - damping * band;
        band += f * high;
        low += f * band;
        // Multiplying by damping brings narrow, high-q filters, which ring louder, back down.
        Add(first + i, gain * EnvelopeLevel(env, t, length) * band * damping);
    }
}

void Track::Murmur(double start, double length, double gain, std::uint32_t seed)
{
    // Voices: band noise around speech formants whose loudness is modulated
    // by slow, irregular syllable rhythms.
    Noise noise(seed);
    // Separate seeding keeps the rhythm apart from the audio noise.
    Noise rhythm(seed * 7u + 3u);
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(length * kSampleRate);
    const double centres[] = {450.0, 900.0, 1600.0};
    double low[3] = {}, band[3] = {};
    double syllable = 0.0, target = 0.5;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A new loudness target every 2450 samples, about 0.11 s.
        if (i % (kSampleRate / 9) == 0)
            target = 0.3 + 0.7 * std::abs(rhythm.Next());
        // Smoothing by 0.0015 per sample glides toward the target over roughly 30 ms.
        syllable += (target - syllable) * 0.0015;
        const double in = noise.Next();
        double mixed = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double f = 2.0 * std::sin(3.141592653589793 * centres[k] / kSampleRate);
            const double high = in - low[k] - 0.35 * band[k];
            band[k] += f * high;
            low[k] += f * band[k];
            mixed += band[k] * (k == 0 ? 0.5 : 0.3);
        }
        // Fades in over the first 0.3 s and out over the last 0.4 s.
        const double fade = std::min({1.0, t / 0.3, (length - t) / 0.4});
        Add(first + i, gain * syllable * fade * mixed * 0.35);
    }
}

void Track::Normalise(double peak)
{
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent track is left as it is.
    if (loudest <= 0.0f)
        return;
    const double scale = peak / loudest;
    // Integer division gives 110 samples.
    const long fade = kSampleRate / 200;  // 5 ms
    const long n = static_cast<long>(samples_.size());
    for (long i = 0; i < n; ++i) {
        double s = samples_[static_cast<std::size_t>(i)] * scale;
        if (i < fade)
            s *= static_cast<double>(i) / fade;
        // Both fades reach zero, so the first and last samples end at 0.
        if (n - 1 - i < fade)
            s *= static_cast<double>(n - 1 - i) / fade;
        samples_[static_cast<std::size_t>(i)] = static_cast<float>(s);
    }
}
