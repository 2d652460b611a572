#pragma once
// A host for tests: records what the game asks of the window, answers
// questions and dialogs from queues, keeps files in memory.

#include "core/host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// A canvas that only records the texts drawn and the pictures placed.
class NullCanvas : public Canvas {
public:
    void SetBrushColor(Rgb) override {}
    void FillRect(int, int, int, int) override {}
    void SetFontHeight(int) override {}
    void SetFontColor(Rgb) override {}
    void TextOut(int, int, std::string_view text) override { Texts.emplace_back(text); }
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 8; }
    void DrawBitmap(int id, int, int) override { Bitmaps.push_back(id); }
    void CopyBitmapRect(int, int, int, int, int, int, int, int, int) override {}

    std::vector<std::string> Texts;
    std::vector<int> Bitmaps;
};

class FakeHost : public Host {
public:
    struct Message {
        std::string Text;
        std::string Caption;
        MsgButtons Buttons;
        MsgIcon Icon;
    };
    struct TimerStart {
        int Id;
        int Ms;
    };

    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                          MsgIcon icon) override;
    void Repaint() override { ++Repaints; }
    void SetCaption(std::string_view caption) override { Caption = caption; }
    void SetCursor(int cursorIndex) override { Cursor = cursorIndex; }
    void SetSoundMenuChecked(bool soundOn) override { SoundMenuOn = soundOn; }
    void RequestClose() override { ++CloseRequests; }
    Canvas& WindowCanvas() override { return Window; }

    void StartTimer(int id, int milliseconds) override { TimersStarted.push_back({id, milliseconds}); }
    void KillTimer(int id) override { TimersKilled.push_back(id); }
    void SetAmbientInterval(AmbientTimer timer, int milliseconds) override;

    std::uint32_t OpenWave(std::string_view fileName) override;
    void PlayWave(std::uint32_t device) override { if (device) Played.push_back(device); }
    void StopWave(std::uint32_t device) override { Stopped.push_back(device); }
    void CloseWave(std::uint32_t device) override { Closed.push_back(device); }

    std::optional<NewGameChoice> RunNewGameDialog() override;
    std::optional<std::string> AskOpenFileName() override;
    std::optional<std::string> AskSaveFileName() override;
    void ShowHighscoreDialog(const HighscoreTexts& texts) override { HighscoreShown.push_back(texts); }
    void ShowAbout() override { ++AboutShown; }
    void OpenHelp(HelpBook book) override { HelpOpened.push_back(book); }
    void QuitHelp() override { ++HelpQuits; }

    TextFileRead ReadTextFile(const std::string& path) override;
    WriteResult WriteTextFile(const std::string& path, std::string_view contents) override;
    WriteResult WriteTextFiles(std::span<const TextFileWrite> files) override;
    std::optional<std::string> SetFileAside(const std::string& path) override;
    bool RemoveFile(const std::string& path) override { return Files.erase(path) == 1; }
    void ShowNotice(std::string_view text) override { Notices.emplace_back(text); }
    std::string SettingsFilePath() override { return "zandrel.ini"; }

    // Answers: questions take Yes/No from Answers (No when empty); dialogs
    // take their queues (cancel when empty).
    std::deque<MsgAnswer> Answers;
    std::deque<std::optional<NewGameChoice>> NewGameAnswers;
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;

    std::vector<Message> Messages;
    std::vector<std::string> Notices;
    int Repaints = 0;
    std::string Caption;
    int Cursor = 0;
    bool SoundMenuOn = true;
    int CloseRequests = 0;
    NullCanvas Window;
    std::vector<TimerStart> TimersStarted;
    std::vector<int> TimersKilled;
    std::map<AmbientTimer, int> AmbientIntervals;
    std::vector<std::string> Sounds;  // the files opened, in order
    std::vector<std::uint32_t> Played, Stopped, Closed;
    std::uint32_t NextDevice = 1;
    std::vector<std::string> MissingSounds;  // files that fail to open
    std::vector<HighscoreTexts> HighscoreShown;
    int AboutShown = 0;
    std::vector<HelpBook> HelpOpened;
    int HelpQuits = 0;

    // Files: path to contents; paths in Unwritable cannot be opened for
    // writing, paths in FailingWrites fail after opening; paths in
    // Unreadable are there but cannot be read.
    std::map<std::string, std::string> Files;
    std::vector<std::string> Unwritable, FailingWrites, Unreadable;

    std::vector<std::string> MessageTexts() const;
};
