/*
 * A Host for benchmarks in which every override returns at once with a fixed value. The game can
 * then run its own logic against it while drawing, sound, dialogs and files all come to nothing.
 */
#pragma once
// A host for benchmarks: answers every question No, shows nothing, plays
// nothing and has no files, so that only the game's own work is measured.

#include "core/host.h"

class QuietHost : public Host {
public:
    MsgAnswer ShowMessage(std::string_view, std::string_view, MsgButtons buttons, MsgIcon) override
    {
        // A message with only an Ok button gets Ok; every other button set gets No, so each
        // question the game asks is declined.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
    void Repaint() override {}
    void SetCaption(std::string_view) override {}
    void SetCursor(int) override {}
    void SetSoundMenuChecked(bool) override {}
    void RequestClose() override {}
    Canvas& WindowCanvas() override { return canvas_; }
    void StartTimer(int, int) override {}
    void KillTimer(int) override {}
    void SetAmbientInterval(AmbientTimer, int) override {}
    // Every sound name opens as handle 0, and PlayWave, StopWave and CloseWave ignore whatever
    // handle they get.
    std::uint32_t OpenWave(std::string_view) override { return 0; }
    void PlayWave(std::uint32_t) override {}
    void StopWave(std::uint32_t) override {}
    void CloseWave(std::uint32_t) override {}
    std::optional<NewGameChoice> RunNewGameDialog() override { return std::nullopt; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    void ShowHighscoreDialog(const HighscoreTexts&) override {}
    void ShowAbout() override {}
    void OpenHelp(HelpBook) override {}
    void QuitHelp() override {}
    // A read yields a default TextFileRead, and both writes report CannotOpen.
    TextFileRead ReadTextFile(const std::string&) override { return {}; }
    WriteResult WriteTextFile(const std::string&, std::string_view) override { return WriteResult::CannotOpen; }
    WriteResult WriteTextFiles(std::span<const TextFileWrite>) override { return WriteResult::CannotOpen; }
    std::optional<std::string> SetFileAside(const std::string&) override { return std::nullopt; }
    bool RemoveFile(const std::string&) override { return false; }
    void ShowNotice(std::string_view) override {}
    std::string SettingsFilePath() override { return "zandrel.ini"; }

private:
    // The canvas is a member, so the reference WindowCanvas returns lives as long as the host.
    // TextWidth gives 0 for any string, so text the game measures has no width.
    class NoCanvas : public Canvas {
    public:
        void SetBrushColor(Rgb) override {}
        void FillRect(int, int, int, int) override {}
        void SetFontHeight(int) override {}
        void SetFontColor(Rgb) override {}
        void TextOut(int, int, std::string_view) override {}
        int TextWidth(std::string_view) override { return 0; }
        void DrawBitmap(int, int, int) override {}
        void CopyBitmapRect(int, int, int, int, int, int, int, int, int) override {}
    } canvas_;
};
