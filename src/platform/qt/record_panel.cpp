/*
 * Sets up the duel record dock and the status-bar label in the constructor, then keeps them up to
 * date. Show rewrites the record's text only when the record's change count has moved, and it
 * updates the status label. ShowSummary puts a season's summary over the label as the status bar's
 * temporary message.
 */
#include "platform/qt/record_panel.h"

#include "platform/qt/window_settings.h"
#include "platform/translated_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// Wide enough for a sentence of a few words a line.
constexpr int kRecordPanelWidth = 320;

}  // namespace

RecordPanel::RecordPanel(QMainWindow& window)
    : window_(window),
      dock_(new QDockWidget(QCoreApplication::translate("Window", "Duel record"), &window)),
      text_(new QPlainTextEdit(dock_)),
      status_(new QLabel(&window))
{
    // QMainWindow's saved state finds the dock by this name.
    dock_->setObjectName(QStringLiteral("DuelRecord"));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    text_->setReadOnly(true);
    text_->setMinimumWidth(kRecordPanelWidth);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    dock_->setWidget(text_);
    window.addDockWidget(Qt::RightDockWidgetArea, dock_);

    // A long line is cut at the window's edge rather than widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setTextFormat(Qt::PlainText);
    // Stretch 1 gives the label the bar's free width. Plain text keeps any markup in a status line
    // from being interpreted.
    window.statusBar()->addWidget(status_, 1);
    window.statusBar()->setSizeGripEnabled(false);
}

QAction* RecordPanel::Switch() const { return dock_->toggleViewAction(); }

// isHidden is used rather than isVisible, so the answer holds before the window itself has been
// shown.
bool RecordPanel::Shown() const { return !dock_->isHidden(); }

void RecordPanel::ShowAtStart(std::optional<bool> saved, QSize area, StageZoom zoom, bool fullScreen)
{
    dock_->setVisible(saved ? *saved : !fullScreen && RoomForPanel(area, zoom, kRecordPanelWidth));
}

void RecordPanel::Show(const TDuelRecord& record, const std::string& statusLine)
{
    // shownChanges_ starts at -1, so the first call always fills the text.
    if (record.Changes() != shownChanges_) {
        shownChanges_ = record.Changes();
        text_->setPlainText(QString::fromStdString(DuelRecordText(record, TranslatedTexts())));
        // The newest line in sight.
        text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
    }
    const QString status = QString::fromStdString(statusLine);
    // A season's summary stays until the status line has something new.
    if (status != status_->text())
        window_.statusBar()->clearMessage();
    status_->setText(status);
    // The tooltip shows the whole line when the label cuts it off.
    status_->setToolTip(status);
}

void RecordPanel::ShowSummary(const std::string& statusLine, const std::string& summary)
{
    // The label gets the line first, so a later Show with the same line finds no change and leaves
    // the summary up.
    status_->setText(QString::fromStdString(statusLine));
    window_.statusBar()->showMessage(QString::fromStdString(summary));
}
