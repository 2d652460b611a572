#include "platform/qt/record_panel.h"

#include "platform/qt/window_settings.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>

#include <utility>

namespace {

// Wide enough for a sentence of a few words a line.
constexpr int kRecordPanelWidth = 320;

}  // namespace

RecordPanel::RecordPanel(QMainWindow& window)
    : window_(window),
      dock_(new QDockWidget(QStringLiteral("Duel record"), &window)),
      status_(new QLabel(&window))
{
    dock_->setObjectName(QStringLiteral("DuelRecord"));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Switched on later (from the View menu or its key): the switch turns
    // before the panel shows, so that it shows with its text box, and the
    // window that grows by it measures it whole.
    QObject::connect(dock_->toggleViewAction(), &QAction::toggled, dock_, [this](bool on) {
        if (on)
            MakeText();
    });
    dock_->hide();
    window.addDockWidget(Qt::RightDockWidgetArea, dock_);

    // A long line is cut at the window's edge rather than widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setTextFormat(Qt::PlainText);
    window.statusBar()->addWidget(status_, 1);
    window.statusBar()->setSizeGripEnabled(false);
}

void RecordPanel::MakeText()
{
    if (text_)
        return;
    text_ = new QPlainTextEdit(dock_);
    text_->setReadOnly(true);
    text_->setMinimumWidth(kRecordPanelWidth);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    dock_->setWidget(text_);
    ShowText(std::exchange(pendingText_, {}));
}

void RecordPanel::ShowText(const std::string& text)
{
    text_->setPlainText(QString::fromStdString(text));
    // The newest line in sight.
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

QAction* RecordPanel::Switch() const { return dock_->toggleViewAction(); }

bool RecordPanel::Shown() const { return !dock_->isHidden(); }

void RecordPanel::ShowAtStart(std::optional<bool> saved, QSize area, StageZoom zoom, bool fullScreen)
{
    const bool shown = saved ? *saved : !fullScreen && RoomForPanel(area, zoom, kRecordPanelWidth);
    // Laid out with the window as it first shows.
    if (shown)
        MakeText();
    dock_->setVisible(shown);
}

void RecordPanel::Show(const TDuelRecord& record, const std::string& statusLine)
{
    if (record.Changes() != shownChanges_) {
        shownChanges_ = record.Changes();
        if (text_)
            ShowText(DuelRecordText(record));
        else
            pendingText_ = DuelRecordText(record);
    }
    const QString status = QString::fromStdString(statusLine);
    // A season's summary stays until the status line has something new.
    if (status != status_->text())
        window_.statusBar()->clearMessage();
    status_->setText(status);
    status_->setToolTip(status);
}

void RecordPanel::ShowSummary(const std::string& statusLine, const std::string& summary)
{
    status_->setText(QString::fromStdString(statusLine));
    window_.statusBar()->showMessage(QString::fromStdString(summary));
}
