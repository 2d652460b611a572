#pragma once
// The game's main window: the menu, the 800 x 600 game area painted from a
// persistent image, and everything the game asks of the window (Host).

#include "core/game_state.h"
#include "core/host.h"
#include "platform/image_canvas.h"
#include "platform/qt/wave_player.h"
#include "shell/main_form.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <memory>

class GameView;
class HelpWindow;
class HighscoreDialog;
class InfoDialog;
class NewGameDialog;
class QAction;

class MainWindow : public QMainWindow, public Host {
public:
    explicit MainWindow(std::uint32_t seed);
    ~MainWindow() override;

    // Host.
    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                          MsgIcon icon) override;
    void Repaint() override;
    void SetCaption(std::string_view caption) override;
    void SetCursor(int cursorIndex) override;
    void SetSoundMenuChecked(bool soundOn) override;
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
    std::string SettingsFilePath() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // Paints the screen into the image when a repaint is pending.
    void PaintPending();
    std::optional<std::string> AskFileName(bool save);

    std::unique_ptr<TGameState> g_;
    MainForm form_;
    QImage image_;
    ImageCanvas canvas_;
    GameView* view_ = nullptr;
    WavePlayer audio_;
    QTimer fiep_;
    QTimer lad_;
    QHash<int, QTimer*> timers_;
    QAction* soundOn_ = nullptr;
    QAction* soundOff_ = nullptr;
    InfoDialog* infoDialog_ = nullptr;
    NewGameDialog* newGame_ = nullptr;
    HighscoreDialog* highDlg_ = nullptr;
    HelpWindow* help_ = nullptr;
    bool repaintPending_ = false;
    bool repaintPosted_ = false;
};
