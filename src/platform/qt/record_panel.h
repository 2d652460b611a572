#pragma once
// The duel record's panel beside the stage and the status line under it:
// what the record and the status line say now, a season's summary over the
// status line when a season ends, and at its right the spell under the
// keyboard's focus frame with its cost and chance. The panel's text box is
// made when the panel first shows: a text box lays out its document as it is
// made, which costs the start-up of a window that starts without the panel.

#include "platform/qt/window_settings.h"
#include "platform/stage_geometry.h"
#include "shell/duel_record.h"

#include <optional>
#include <string>

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPlainTextEdit;
class ElidedLine;

class RecordPanel {
public:
    // Docks the panel at the window's right and puts the line in its status bar.
    explicit RecordPanel(QMainWindow& window);

    // The panel's switch for the View menu: checked while it is shown. Its
    // choice goes to the window first (which measures the stage before the
    // panel takes its room), and the window then calls SetShown.
    QAction* Switch() const { return switch_; }
    bool Shown() const;
    void SetShown(bool shown);
    // As it was left (saved), or shown when there is room for it beside the
    // stage in the game area the window starts with.
    void ShowAtStart(std::optional<bool> saved, QSize area, StageZoom zoom, bool fullScreen);
    // The room the shown panel wants beside the stage and the least it
    // takes; none while it is hidden.
    PanelRoom Room() const;
    // How much wider the shown panel wants to be than it is now.
    int Growth() const;
    // Gives the shown panel this width.
    void SetWidth(int width);

    // focusedSpell: the spell under the keyboard's focus frame, or empty.
    void Show(const TDuelRecord& record, const std::string& statusLine, const std::string& focusedSpell);
    // Over the status line as it stands now, until it has something new.
    void ShowSummary(const std::string& statusLine, const std::string& summary);

private:
    // The text box, made with the record's text so far at the panel's first showing.
    void MakeText();
    void ShowText(const std::string& text);

    QMainWindow& window_;
    QDockWidget* dock_;
    QPlainTextEdit* text_ = nullptr;
    ElidedLine* status_;
    ElidedLine* focus_;
    QAction* switch_;
    int shownChanges_ = -1;  // the record's change count the panel shows
    QString statusLine_;     // the game's line the status line was given last
    std::string pendingText_;  // the record's text while there is no text box yet
};
