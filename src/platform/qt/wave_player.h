#pragma once
// The window's audio device: plays the game's wave files one by one through
// the one sound stream, each with a notice when it has ended or was cut off.
// Each file is read once and converted once to the stream's format. Without
// a sound output a sound stays silent and still ends after its length.

#include "platform/qt/sound_output.h"
#include "platform/wave_file.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

class WavePlayer : public QObject {
public:
    // notice is called (from the event loop, never inside Play or Stop) once
    // for every sound played, when it ends or is stopped.
    explicit WavePlayer(std::function<void()> notice, QObject* parent = nullptr);

    // A device for the wave file; 0 when the file is missing or not a wave file.
    std::uint32_t Open(const QString& path);
    void Play(std::uint32_t device);
    void Stop(std::uint32_t device);
    void Close(std::uint32_t device);

private:
    struct Device {
        QString Path;
        int DurationMs = 0;
        QTimer* Silence = nullptr;  // counts the sound's length when it cannot be heard
        bool NoticeArmed = false;
    };

    // The file's samples in the format, converted at their first use; empty
    // when the file holds none that can be played.
    QByteArray SamplesFor(const QString& path, const QAudioFormat& format);
    void PlaySilently(std::uint32_t device);
    void OutputEnded(std::uint32_t device, bool heard);
    void Ended(std::uint32_t device);
    void PostNotice();

    std::function<void()> notice_;
    QHash<std::uint32_t, Device> devices_;
    std::uint32_t nextDevice_ = 1;
    QHash<QString, std::optional<WavePcm>> decoded_;
    QAudioFormat convertedFormat_;
    QHash<QString, QByteArray> converted_;  // in convertedFormat_
    SoundOutput output_;
};
