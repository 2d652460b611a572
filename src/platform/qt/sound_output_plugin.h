#pragma once
// The sound plugin: the window's sound output on Qt Multimedia, the stream's
// format chosen for the default device and each sound converted to it.

#include "platform/qt/wave_output.h"

#include <QObject>

class SoundOutputPlugin : public QObject, public WaveOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZANDREL_WAVE_OUTPUT_IID)
    Q_INTERFACES(WaveOutputPlugin)

public:
    std::unique_ptr<WaveOutput> NewOutput(WaveOutput::Ended ended) override;
};
