#include "platform/qt/record_panel.h"

#include "platform/translated_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>

#include <utility>

namespace {

// Wide enough for a sentence of a few words a line; narrowed down to the
// least where the screen has no room for the whole of it beside the stage.
constexpr int kRecordPanelWidth = 320;
constexpr int kLeastRecordPanelWidth = 200;

}  // namespace

// A line of the status bar that never widens the window: a text longer than
// the room is cut with an ellipsis, and its tooltip holds the whole of it.
class ElidedLine : public QLabel {
public:
    explicit ElidedLine(QWidget* parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setTextFormat(Qt::PlainText);
    }

    const QString& Whole() const { return whole_; }
    void SetWhole(const QString& text)
    {
        if (text == whole_)
            return;
        whole_ = text;
        setToolTip(text);
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    void Elide() { setText(fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width())); }

    QString whole_;
};

RecordPanel::RecordPanel(QMainWindow& window)
    : window_(window),
      dock_(new QDockWidget(QCoreApplication::translate("Window", "Duel record"), &window)),
      status_(new ElidedLine(&window)),
      focus_(new ElidedLine(&window)),
      switch_(new QAction(dock_))
{
    switch_->setCheckable(true);
    // Hidden also by its own close button.
    QObject::connect(dock_->toggleViewAction(), &QAction::toggled, switch_, &QAction::setChecked);
    dock_->setObjectName(QStringLiteral("DuelRecord"));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The text box is made when the panel first shows (SetShown, ShowAtStart).
    dock_->hide();
    window.addDockWidget(Qt::RightDockWidgetArea, dock_);

    // The newest message takes the line's room; the focused spell, when
    // there is one, keeps a part of it at the right.
    window.statusBar()->addWidget(status_, 3);
    window.statusBar()->addWidget(focus_, 2);
    focus_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    focus_->hide();
    window.statusBar()->setSizeGripEnabled(false);
}

bool RecordPanel::Shown() const { return !dock_->isHidden(); }

void RecordPanel::SetShown(bool shown)
{
    // Made before the panel shows, so that it shows with its text box and
    // the window that grows by it measures it whole.
    if (shown)
        MakeText();
    dock_->setVisible(shown);
}

void RecordPanel::MakeText()
{
    if (text_)
        return;
    text_ = new QPlainTextEdit(dock_);
    text_->setReadOnly(true);
    text_->setMinimumWidth(kLeastRecordPanelWidth);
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

void RecordPanel::ShowAtStart(std::optional<bool> saved, QSize area, StageZoom zoom, bool fullScreen)
{
    // Laid out with the window as it first shows.
    SetShown(saved ? *saved : !fullScreen && RoomForPanel(area, zoom, kRecordPanelWidth));
    switch_->setChecked(Shown());
    SetWidth(kRecordPanelWidth);
}

PanelRoom RecordPanel::Room() const
{
    return Shown() ? PanelRoom{kRecordPanelWidth, kLeastRecordPanelWidth} : PanelRoom{};
}

int RecordPanel::Growth() const { return Shown() ? kRecordPanelWidth - dock_->width() : 0; }

void RecordPanel::SetWidth(int width)
{
    if (Shown())
        window_.resizeDocks({dock_}, {width}, Qt::Horizontal);
}

void RecordPanel::Show(const TDuelRecord& record, const std::string& statusLine, const std::string& focusedSpell)
{
    if (record.Changes() != shownChanges_) {
        shownChanges_ = record.Changes();
        std::string text = DuelRecordText(record, TranslatedTexts());
        if (text_)
            ShowText(text);
        else
            pendingText_ = std::move(text);
    }
    const QString status = QString::fromStdString(statusLine);
    // A season's summary stays until the status line has something new.
    if (status != statusLine_) {
        statusLine_ = status;
        status_->SetWhole(status);
    }
    focus_->SetWhole(QString::fromStdString(focusedSpell));
    focus_->setVisible(!focusedSpell.empty());
}

void RecordPanel::ShowSummary(const std::string& statusLine, const std::string& summary)
{
    statusLine_ = QString::fromStdString(statusLine);
    status_->SetWhole(QString::fromStdString(summary));
}
