#pragma once
// The seam between the window's sounds (platform/qt/wave_player.h) and the
// sound output, which lives in a plugin of its own: the output brings the
// sound server's client library, which the window need not load before its
// first screen shows. Nothing of it crosses this seam.

#include "platform/wave_file.h"

#include <QString>
#include <QtPlugin>

#include <cstdint>
#include <functional>
#include <memory>

// The window's one sound stream on the default output device.
class WaveOutput {
public:
    // ended(clip, heard) comes through the event loop of the thread that
    // made the output, once for every clip played and not stopped: heard when its last
    // sample has been played (or the device went away under it), not heard
    // when no stream could be opened for it.
    using Ended = std::function<void(std::uint64_t clip, bool heard)>;

    virtual ~WaveOutput() = default;

    // Plays the sound, converted once per sound (named by its path) and
    // stream format, cutting off the clip playing. False when there is no
    // output device or the sound cannot be played on it: nothing plays and no
    // end follows.
    virtual bool Play(std::uint64_t clip, const QString& sound, const WavePcm& pcm) = 0;
    // Silences the clip at once if it is still playing; no end follows.
    virtual void Stop(std::uint64_t clip) = 0;
};

// What the sound plugin's root object offers. The output must go before the
// application does.
class WaveOutputPlugin {
public:
    virtual ~WaveOutputPlugin() = default;
    virtual std::unique_ptr<WaveOutput> NewOutput(WaveOutput::Ended ended) = 0;
};

#define ZANDREL_WAVE_OUTPUT_IID "org.zandrel.Championships.WaveOutput/1"
Q_DECLARE_INTERFACE(WaveOutputPlugin, ZANDREL_WAVE_OUTPUT_IID)

// The sound plugin's file name without "lib" and ".so".
inline constexpr const char* kWaveOutputPluginName = "zandrel_sound";
