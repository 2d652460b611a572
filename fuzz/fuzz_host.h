#pragma once
// A host for the fuzz targets: nothing is shown or heard; questions and
// dialogs take the answers queued for them; files live in memory; timers
// and the end of a sound wait until the input lets them happen.

#include "core/host.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QuietCanvas : public Canvas {
public:
    void SetBrushColor(Rgb) override {}
    void FillRect(int, int, int, int) override {}
    void SetFontHeight(int) override {}
    void SetFontColor(Rgb) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 7; }
    void DrawBitmap(int, int, int) override {}
    void CopyBitmapRect(int, int, int, int, int, int, int, int, int) override {}
};

class FuzzHost : public Host {
public:
    MsgAnswer ShowMessage(std::string_view, std::string_view, MsgButtons buttons, MsgIcon) override;
    void Repaint() override {}
    void SetCaption(std::string_view caption) override { Caption = caption; }
    void SetCursor(int) override {}
    void SetSoundMenuChecked(bool) override {}
    void RequestClose() override {}
    Canvas& WindowCanvas() override { return Window; }

    void StartTimer(int id, int) override;
    void KillTimer(int id) override;
    void SetAmbientInterval(AmbientTimer, int) override {}

    std::uint32_t OpenWave(std::string_view) override { return nextDevice_++; }
    void PlayWave(std::uint32_t device) override { playing_ = device; }
    void StopWave(std::uint32_t device) override;
    void CloseWave(std::uint32_t device) override;

    std::optional<NewGameChoice> RunNewGameDialog() override { return Take(NewGames); }
    std::optional<std::string> AskOpenFileName() override { return Take(OpenAnswers); }
    std::optional<std::string> AskSaveFileName() override { return Take(SaveAnswers); }
    void ShowHighscoreDialog(const HighscoreTexts&) override {}
    void ShowAbout() override {}
    void OpenHelp(HelpBook) override {}
    void QuitHelp() override {}

    TextFileRead ReadTextFile(const std::string& path) override;
    WriteResult WriteTextFile(const std::string& path, std::string_view contents) override;
    WriteResult WriteTextFiles(std::span<const TextFileWrite> files) override;
    std::optional<std::string> SetFileAside(const std::string&) override { return std::nullopt; }
    bool RemoveFile(const std::string& path) override { return Files.erase(path) == 1; }
    void ShowNotice(std::string_view) override {}
    std::string SettingsFilePath() override { return "zandrel.ini"; }

    // The timers pending, in the order they were started; they leave the
    // list as they are taken.
    std::vector<int> TakeTimers();
    // The sound playing ends now: its notice is posted.
    void EndSound();
    // The notices posted, taken.
    int TakeNotices();

    std::deque<MsgAnswer> Answers;  // questions; No when empty
    std::deque<std::optional<NewGameChoice>> NewGames;
    std::deque<std::optional<std::string>> OpenAnswers, SaveAnswers;
    std::map<std::string, std::string> Files;
    std::string Caption;
    QuietCanvas Window;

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

    std::vector<int> timers_;
    std::uint32_t nextDevice_ = 1;
    std::uint32_t playing_ = 0;
    int notices_ = 0;
};
