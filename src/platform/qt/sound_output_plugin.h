#pragma once
// The sound plugin: the window's sound output on the sound server, every
// sound converted once to the game's own format, the stream's.

#include "platform/qt/wave_output.h"

#include <QObject>

class SoundOutputPlugin : public QObject, public WaveOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZANDREL_WAVE_OUTPUT_IID)
    Q_INTERFACES(WaveOutputPlugin)

public:
    std::unique_ptr<WaveOutput> NewOutput(WaveOutput::Ended ended) override;
};
