#pragma once
// The game's main window: the menu, the game area with the 800 x 600 stage
// scaled to it (painted on a persistent image at the screen's resolution),
// and everything the game asks of the window (Host). The Host and the wiring
// live in main_window.cpp; the stage's painting, its size and the view's
// choices in window_view.cpp; the keys in window_keys.cpp; the career record
// and the season's summary in window_career_record.cpp.

#include "core/game_state.h"
#include "core/host.h"
#include "platform/image_canvas.h"
#include "platform/qt/recent_savegames.h"
#include "platform/qt/record_panel.h"
#include "platform/qt/stage_recording.h"
#include "platform/qt/wave_player.h"
#include "platform/qt/window_settings.h"
#include "platform/translated_text.h"
#include "shell/main_form.h"
#include "shell/menu_table.h"

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CareerRecordView;
class GameView;
class HelpWindow;
class HighscoreDialog;
class InfoDialog;
class NewGameDialog;
class QAction;
class QMenu;

class MainWindow : public QMainWindow, public Host {
public:
    // language: the code of the language the window's texts were
    // translated to (the help pages follow it).
    explicit MainWindow(std::uint32_t seed, const QString& language = QStringLiteral("en"));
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
    WriteResult WriteTextFiles(std::span<const TextFileWrite> files) override;
    std::optional<std::string> SetFileAside(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    void ShowNotice(std::string_view text) override;
    std::string SettingsFilePath() override;
    void SavegameUsed(const std::string& path) override;

    // For the paint benchmark and the start-up probe: the game the window
    // shows, and whether its screen has been painted since a repaint was
    // last asked for (what the game area shows next is then the game's).
    MainForm& Form() { return form_; }
    bool ScreenPainted() const { return !repaintPending_; }
    // For the paint benchmark: the glyphs of the scales ahead drawn now if
    // they were to be drawn in the moments after the last paint, as for a
    // player who has looked at the screen for those moments.
    void PrepareGlyphsDue();

protected:
    std::string Translate(Translatable text, int n) const override { return TranslatedText(text, n); }
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    // What a menu item the game does not handle does in the window.
    void RunWindowCommand(TMenuCommand command, bool checked);
    // Shows what the record and the status line say now.
    void ShowRecord();
    // Paints the screen into the image when a repaint is pending.
    void PaintPending();
    std::optional<std::string> AskFileName(bool save);

    // The stage's new place or scale: its image at the new size, drawn again.
    void StageMoved();
    // Makes the stage image at the stage's place and scale when it is
    // missing or was moved, and draws what it showed again.
    void EnsureStage();
    // Has the pictures of the screen shown and of those next to it scaled
    // ahead for the stage's scale.
    void PreparePicturesAround();
    // Has the glyphs of the game's texts drawn once at the stage's scale and
    // at those the View menu leads to, a moment after a paint, a scale and
    // a font height at a time, once the first screen has shown.
    void PrepareGlyphsSoon();
    void PrepareNextGlyphs();
    // The scales the stage may take next, the one shown first; and the
    // next scale and font height whose glyphs are not drawn ahead yet.
    std::vector<double> ScalesAhead() const;
    std::optional<std::pair<double, int>> NextGlyphsToPrepare() const;
    // Once, after the window's first screen has been shown.
    void AfterFirstShow();
    void ShowCursor();
    // Full screen and maximised windows show the stage as large as it fits
    // until the player picks a zoom there; the normal window keeps its own.
    bool Enlarged() const;
    StageZoom ShownZoom() const;
    void ChooseZoom(StageZoom zoom);
    void ChooseFilter(PictureFilter filter);
    void SetFullScreen(bool on);
    void ShowViewChoices();
    // Sizes the normal window so that its game area holds the zoom exactly.
    void FitWindowToZoom();
    // Sizes the normal window so that its game area is area again beside
    // the duel record's panel (as far as the screen has room), and gives
    // the panel its width.
    void FitWindow(QSize area, WindowAnchor anchor);
    // Whether the zoom shows the whole stage at its size where the player
    // would see it: in the normal window as large as the screen allows, or
    // in the full-screen or maximised game area.
    bool ZoomFits(StageZoom zoom) const;
    // The View menu's zooms that do not fit greyed.
    void ShowZoomsThatFit();
    // The menu's game commands greyed where they do nothing.
    void ShowMenuEnabling();
    // A window of the game's (the career record) placed over the game's window.
    void PlaceOverGame(QWidget& window) const;
    void Settle();
    // A game area of a size the window did not ask for is the player's:
    // the zoom becomes Fit. Also checked when the window has settled, as
    // the player may resize it at once.
    void FollowPlayersSize();
    // Escape: the game's key first, then the window's.
    void EscapePressed();

    // Where the window starts: as it was left, or as on the first run.
    void RestoreWindow();
    void SaveWindow();
    // The duel record's panel as it was left, or shown when there is room.
    void ShowRecordPanelAtStart();

    // Game > Career record, and what follows a closed tournament: the record
    // shown anew, and the season's summary in the status bar when it ended one.
    void ShowCareerRecord();
    void FollowCareerRecord();

    void OpenRecent(const QString& path);
    // Options > Language: kept for the next start (nothing: the system's).
    void ChooseLanguage(const std::optional<std::string>& code);

    QString language_;
    std::unique_ptr<TGameState> g_;
    MainForm form_;
    QImage stage_;
    bool stageStale_ = true;
    bool firstShown_ = false;
    ImageCanvas canvas_;
    StageRecording recording_;
    GameView* view_ = nullptr;
    WavePlayer audio_;
    QTimer fiep_;
    QTimer lad_;
    QHash<int, QTimer*> timers_;
    // The menu's items by command, and Game > Open recent.
    std::map<TMenuCommand, QAction*> menuItems_;
    QMenu* recentMenu_ = nullptr;
    RecentSavegames recent_;
    std::unique_ptr<RecordPanel> recordPanel_;
    // The cursors shown so far at the stage's scale, by index, and the one
    // the game chose.
    QHash<int, QCursor> cursors_;
    int cursorIndex_ = 0;
    StageZoom zoom_ = StageZoom::One;
    StageZoom enlargedZoom_ = StageZoom::Fit;
    PictureFilter filter_ = PictureFilter::Sharp;
    bool wasEnlarged_ = false;
    bool maximisedBeforeFullScreen_ = false;
    // For a moment after the window asked for a size or a state, the sizes
    // it gets are the window manager's answer; after that a new size of the
    // normal window is the player's, and the zoom becomes Fit.
    bool settling_ = true;
    QTimer settle_;
    // Draws the glyphs of a new scale ahead a moment after its paint.
    QTimer glyphsAhead_;
    // The game area the normal window last asked for.
    QSize askedArea_;
    // The normal window's place as restored, while it has not been shown normally.
    QRect restoredGeometry_;
    // Open recent hands its path to the open dialog's place.
    std::optional<std::string> recentToOpen_;
    InfoDialog* infoDialog_ = nullptr;
    NewGameDialog* newGame_ = nullptr;
    HighscoreDialog* highDlg_ = nullptr;
    HelpWindow* help_ = nullptr;
    CareerRecordView* careerRecord_ = nullptr;
    int historyChangesSeen_ = 0;
    int closingsSeen_ = 0;
    bool repaintPending_ = false;
    bool repaintPosted_ = false;
};
