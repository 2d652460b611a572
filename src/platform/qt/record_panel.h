#pragma once
// The duel record's panel beside the stage and the status line under it:
// what the record and the status line say now, and a season's summary over
// the status line when a season ends. The panel's text box is made when the
// panel first shows: a text box lays out its document as it is made, which
// costs the start-up of a window that starts without the panel.

#include "platform/stage_geometry.h"
#include "shell/duel_record.h"

#include <optional>
#include <string>

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPlainTextEdit;

class RecordPanel {
public:
    // Docks the panel at the window's right and puts the line in its status bar.
    explicit RecordPanel(QMainWindow& window);

    // The panel's own switch, for the View menu.
    QAction* Switch() const;
    bool Shown() const;
    // As it was left (saved), or shown when there is room for it beside the
    // stage in the game area the window starts with.
    void ShowAtStart(std::optional<bool> saved, QSize area, StageZoom zoom, bool fullScreen);

    void Show(const TDuelRecord& record, const std::string& statusLine);
    // Over the status line as it stands now, until it has something new.
    void ShowSummary(const std::string& statusLine, const std::string& summary);

private:
    // The text box, made with the record's text so far at the panel's first showing.
    void MakeText();
    void ShowText(const std::string& text);

    QMainWindow& window_;
    QDockWidget* dock_;
    QPlainTextEdit* text_ = nullptr;
    QLabel* status_;
    int shownChanges_ = -1;  // the record's change count the panel shows
    std::string pendingText_;  // the record's text while there is no text box yet
};
