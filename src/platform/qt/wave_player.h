#pragma once
// The window's audio device: plays the game's wave files one by one through
// the one sound stream, each with a notice when it has ended or was cut off.
// Each file is read once. The stream lives in the sound plugin, loaded once
// the window's first screen has shown; without the plugin or a sound output
// a sound stays silent and still ends after its length.

#include "platform/qt/wave_output.h"
#include "platform/wave_file.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

class WavePlayer : public QObject {
public:
    // notice is called (from the event loop, never inside Play or Stop) once
    // for every sound played, when it ends or is stopped. The sound plugin is
    // looked for under its own name in the program's plugin folder, or under
    // pluginName (which the tests name to go without it).
    explicit WavePlayer(std::function<void()> notice, QObject* parent = nullptr,
                        QString pluginName = QLatin1String(kWaveOutputPluginName));

    // A device for the wave file; 0 when the file is missing or not a wave file.
    std::uint32_t Open(const QString& path);
    // Until the window's first screen has shown, a sound waits: finding the
    // sound output, which asks the sound server, would keep the first screen
    // from showing. Stopped while it waits, it is never heard.
    void Play(std::uint32_t device);
    void Stop(std::uint32_t device);
    void Close(std::uint32_t device);

    // Once, when the window's first screen has shown (or has waited long
    // enough): the sounds waiting play, in the order asked for, and the sound
    // output is loaded when the window is next idle, if no sound loaded it.
    void FirstScreenShown();
    // Why there is no sound output: empty while there is one or none was
    // tried yet.
    QString OutputMissing() const { return outputMissing_; }

private:
    struct Device {
        QString Path;
        int DurationMs = 0;
        QTimer* Silence = nullptr;  // counts the sound's length when it cannot be heard
        bool NoticeArmed = false;
    };

    // Loads the sound plugin, once.
    void PrepareOutput();
    void PlayNow(std::uint32_t device);
    void PlaySilently(std::uint32_t device);
    void OutputEnded(std::uint32_t device, bool heard);
    void Ended(std::uint32_t device);
    void PostNotice();

    std::function<void()> notice_;
    QString pluginName_;
    QHash<std::uint32_t, Device> devices_;
    std::uint32_t nextDevice_ = 1;
    QHash<QString, std::optional<WavePcm>> decoded_;
    bool firstScreenShown_ = false;
    QList<std::uint32_t> waiting_;  // played before the first screen showed
    bool outputTried_ = false;
    QString outputMissing_;
    // Null until loaded, or without the plugin. Last, so that the stream
    // goes first.
    std::unique_ptr<WaveOutput> output_;
};
