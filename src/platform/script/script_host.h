#pragma once
// The Host of the script mode: a person replaced by queued answers, time by
// a virtual clock, the window by an offscreen image, and everything a person
// would see or hear besides the screen written to the log.

#include "core/host.h"
#include "platform/image_canvas.h"
#include "platform/translated_text.h"
#include "platform/script/script_log.h"
#include "platform/script/virtual_clock.h"

#include <QImage>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

class MainForm;
struct TGameState;

class ScriptHost : public Host {
public:
    explicit ScriptHost(ScriptLog& log);
    ~ScriptHost() override;

    // The form whose handlers the clock, the sound notices and closing call.
    void Attach(MainForm& form) { form_ = &form; }
    // The folder of the game's data (the installed one unless set).
    void SetDataDirectory(const QString& folder) { dataDirectory_ = folder; }

    // The answers of the script's lines, each kind in its own queue.
    void QueueAnswer(bool yes) { answers_.push_back(yes ? MsgAnswer::Yes : MsgAnswer::No); }
    // OK with a difficulty (a name, when given, is typed into the field first) or Cancel.
    struct NewGameAnswer {
        bool Cancel = false;
        bool Hard = false;
        std::optional<std::string> Name;
    };
    void QueueNewGame(NewGameAnswer answer) { newGames_.push_back(std::move(answer)); }
    void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    // Moves the clock on by ms, handling everything that falls due on the way.
    void Wait(std::int64_t ms);
    // What the window does between two events: handle the posted sound
    // notices, then take the pending repaint.
    void Idle();
    // The image the window shows now.
    const QImage& Screen();
    bool Closed() const { return closed_; }

    // Host.
    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                          MsgIcon icon) override;
    void Repaint() override { repaintPending_ = true; }
    void SetCaption(std::string_view caption) override;
    void SetCursor(int cursorIndex) override;
    void SetSoundMenuChecked(bool) override {}
    void RequestClose() override;
    Canvas& WindowCanvas() override;
    void StartTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    void SetAmbientInterval(AmbientTimer timer, int milliseconds) override;
    std::uint32_t OpenWave(std::string_view fileName) override;
    void PlayWave(std::uint32_t device) override;
    void StopWave(std::uint32_t device) override;
    void CloseWave(std::uint32_t device) override;
    std::optional<NewGameChoice> RunNewGameDialog() override;
    std::optional<std::string> AskOpenFileName() override;
    std::optional<std::string> AskSaveFileName() override;
    void ShowHighscoreDialog(const HighscoreTexts& texts) override;
    void ShowAbout() override;
    void OpenHelp(HelpBook book) override;
    void QuitHelp() override;
    TextFileRead ReadTextFile(const std::string& path) override;
    WriteResult WriteTextFile(const std::string& path, std::string_view contents) override;
    WriteResult WriteTextFiles(std::span<const TextFileWrite> files) override;
    std::optional<std::string> SetFileAside(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    void ShowNotice(std::string_view text) override;
    std::string SettingsFilePath() override;
    // No menu here to list it in, and the log tells only what a person sees.
    void SavegameUsed(const std::string&) override {}

protected:
    std::string Translate(Translatable text, int n) const override { return TranslatedText(text, n); }

private:
    struct Sound {
        int DurationMs = 0;
        bool NoticeArmed = false;  // playing, with its end notice still to come
    };

    std::optional<std::string> TakeFileAnswer(std::string_view dialog);
    void PostSoundNotice() { ++postedNotices_; }
    void PaintPending();

    ScriptLog& log_;
    MainForm* form_ = nullptr;
    QString dataDirectory_;
    VirtualClock clock_;

    std::deque<MsgAnswer> answers_;
    std::deque<NewGameAnswer> newGames_;
    std::deque<std::optional<std::string>> files_;
    std::string nameField_;  // the new-game dialog keeps it between openings

    std::string caption_ = "Zandrel";
    int cursor_ = 0;
    bool closed_ = false;

    std::map<AmbientTimer, int> ambientIntervals_;
    std::map<std::uint32_t, Sound> sounds_;
    std::uint32_t nextDevice_ = 1;
    int postedNotices_ = 0;

    QImage image_;
    ImageCanvas canvas_;
    // The window paints when it is idle: a repaint asked for becomes a copy
    // of the state at that moment, painted when the picture is needed.
    bool repaintPending_ = true;
    std::unique_ptr<TGameState> paintState_;
};
