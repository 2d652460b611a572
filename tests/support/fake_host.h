#pragma once
// The one stand-in for the window that the tests, the benchmarks and the
// fuzz targets share: it records what the game asks of the window, answers
// questions and dialogs from queues, keeps files in memory, and lets timers
// and the end of a sound happen only when its user says so.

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

    void StartTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    void SetAmbientInterval(AmbientTimer timer, int milliseconds) override;

    std::uint32_t OpenWave(std::string_view fileName) override;
    void PlayWave(std::uint32_t device) override;
    void StopWave(std::uint32_t device) override;
    void CloseWave(std::uint32_t device) override;

    std::optional<NewGameChoice> RunNewGameDialog() override { return Take(NewGameAnswers); }
    std::optional<std::string> AskOpenFileName() override { return Take(OpenAnswers); }
    std::optional<std::string> AskSaveFileName() override { return Take(SaveAnswers); }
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
    void SavegameUsed(const std::string& path) override { SavegamesUsed.push_back(path); }

    // The one-shot timers pending, in the order they were started; they
    // leave the list as they are taken (the caller then fires them).
    std::vector<int> TakeTimers();
    // The sound playing ends now: its notice is posted.
    void EndSound();
    // The notices posted since last taken (the caller hands each to the game).
    int TakeNotices();

    // Lets go of everything recorded (not the answers queued, the files or
    // what is pending), for a long run whose memory must not grow with it.
    void ForgetRecords();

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
    std::vector<std::string> SavegamesUsed;  // as the game named them, in order

    // Files: path to contents; paths in Unwritable cannot be opened for
    // writing, paths in FailingWrites fail after opening; paths in
    // Unreadable are there but cannot be read.
    std::map<std::string, std::string> Files;
    std::vector<std::string> Unwritable, FailingWrites, Unreadable;

    std::vector<std::string> MessageTexts() const;

private:
    template <class T>
    static std::optional<T> Take(std::deque<std::optional<T>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    std::vector<int> pendingTimers_;
    std::uint32_t playing_ = 0;
    int notices_ = 0;
};
