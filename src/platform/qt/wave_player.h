#pragma once
// The window's audio device: plays the game's wave files one by one, each
// with a notice when it has ended or was cut off.

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QSoundEffect;
class QTimer;

class WavePlayer : public QObject {
public:
    // notice is called (from the event loop, never inside Play or Stop) once
    // for every sound played, when it ends or is stopped.
    explicit WavePlayer(std::function<void()> notice, QObject* parent = nullptr);
    ~WavePlayer() override;

    // A device for the wave file; 0 when the file is missing or not a wave file.
    std::uint32_t Open(const QString& path);
    void Play(std::uint32_t device);
    void Stop(std::uint32_t device);
    void Close(std::uint32_t device);

private:
    struct Device {
        QSoundEffect* Effect = nullptr;  // none without an audio output
        QTimer* LatestEnd = nullptr;     // the notice comes by then at the latest
        int DurationMs = 0;
        bool NoticeArmed = false;
        bool Started = false;
    };

    void Ended(std::uint32_t device);
    void PostNotice();

    std::function<void()> notice_;
    QHash<std::uint32_t, Device> devices_;
    std::uint32_t nextDevice_ = 1;
    bool haveOutput_ = false;
};
