#include "platform/qt/game_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>
#include <utility>

namespace {

// Dark and a little warm, so that the stage's own black edges stay visible.
const QColor kMarginColour(24, 22, 20);

MouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle;
    }
}

}  // namespace

GameView::GameView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    setMinimumSize(kStageWidth / 4, kStageHeight / 4);
    setMouseTracking(true);
    // The stage and the margins cover the whole area; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void GameView::SetZoom(StageZoom zoom)
{
    zoom_ = zoom;
    UpdatePlacement();
}

QSize GameView::DeviceSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
}

void GameView::UpdatePlacement()
{
    const StagePlacement placement = PlaceStage(DeviceSize(), devicePixelRatioF(), zoom_);
    if (placement.Device == placement_.Device && placement.Scale == placement_.Scale)
        return;
    placement_ = placement;
    if (PlacementChanged)
        PlacementChanged();
    update();
}

void GameView::SetStageCursor(const QCursor& cursor)
{
    stageCursor_ = cursor;
    if (overStage_)
        setCursor(stageCursor_);
}

QRectF GameView::StageRect() const
{
    const double ratio = devicePixelRatioF();
    return QRectF(placement_.Device.left() / ratio, placement_.Device.top() / ratio,
                  placement_.Device.width() / ratio, placement_.Device.height() / ratio);
}

void GameView::ShowStagePart(const QRegion& changed)
{
    if (drawnBeforePaint_) {
        *drawnBeforePaint_ += changed;
        return;
    }
    update(AreaShowing(changed));
}

QRegion GameView::AreaShowing(const QRegion& changed) const
{
    // A stage image not at the placement's size (one too large to have) is
    // stretched whole: its parts are not device pixels of the area.
    if (image_.size() != placement_.Device.size())
        return rect();
    const double ratio = devicePixelRatioF();
    QRegion area;
    for (const QRect& r : changed) {
        const QRect device = r.translated(placement_.Device.topLeft()) & placement_.Device;
        area += QRectF(device.left() / ratio, device.top() / ratio, device.width() / ratio, device.height() / ratio)
                    .toAlignedRect();
    }
    return area;
}

void GameView::paintEvent(QPaintEvent* event)
{
    if (BeforePaint) {
        drawnBeforePaint_.emplace();
        BeforePaint();
        const QRegion drawn = *std::exchange(drawnBeforePaint_, std::nullopt);
        // Shown by this paint where it reaches, by one to come elsewhere (a
        // stage made anew comes with a paint of the whole area: none).
        if (const QRegion missed = AreaShowing(drawn) - event->region(); !missed.isEmpty())
            update(missed);
    }
    QPainter painter(this);
    // The painter works in logical pixels and the stage image is in device
    // pixels: its rectangle in logical pixels maps it pixel for pixel.
    const QRectF stage = StageRect();
    const QRegion exposed = event->region();
    const QRegion margins = exposed - stage.toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect& r : margins)
        painter.fillRect(r, kMarginColour);
    // Only the exposed part of the stage is copied: a small change (an
    // effect frame, the money line) costs only its own pixels, also on a
    // 4K screen. Each part is clipped from the whole image's drawing, so the
    // pixels are those of a whole paint at every device pixel ratio.
    for (const QRect& r : exposed & stage.toAlignedRect()) {
        painter.setClipRect(r);
        painter.drawImage(stage, image_, QRectF(image_.rect()));
    }
    if (!shown_ && !image_.isNull()) {
        shown_ = true;
        if (Shown)
            QMetaObject::invokeMethod(this, [this] { Shown(); }, Qt::QueuedConnection);
    }
}

bool GameView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto p = StagePointAt(help->pos());
    ShowTip(help->globalPos(), p && TipAt ? TipAt(p->x(), p->y()) : std::nullopt);
    if (!QToolTip::isVisible())
        event->ignore();
    return true;
}

void GameView::ShowTip(QPoint globalPosition, const std::optional<TStageTip>& tip)
{
    shownTip_ = tip ? tip->Text : std::string();
    if (shownTip_.empty()) {
        QToolTip::hideText();
        return;
    }
    // The tip goes when the pointer leaves the area it is about, mapped like
    // the stage's pixels.
    const double ratio = devicePixelRatioF();
    const auto logical = [&](int stage, int origin) {
        return static_cast<int>(std::lround((origin + StageToDevice(stage, placement_.Scale)) / ratio));
    };
    const int left = placement_.Device.left(), top = placement_.Device.top();
    const QRect area(QPoint(logical(tip->Area.Left, left), logical(tip->Area.Top, top)),
                     QPoint(logical(tip->Area.Right, left) - 1, logical(tip->Area.Bottom, top) - 1));
    QToolTip::showText(globalPosition, QString::fromStdString(shownTip_), this, area);
}

void GameView::resizeEvent(QResizeEvent*) { UpdatePlacement(); }

std::optional<QPoint> GameView::StagePointAt(QPointF position) const
{
    return DeviceToStage(placement_, position * devicePixelRatioF());
}

void GameView::mousePressEvent(QMouseEvent* event)
{
    // A click in the margins is no click of the game.
    if (const auto p = StagePointAt(event->position()); p && MouseDown)
        MouseDown(ToMouseButton(event->button()), p->x(), p->y());
}

// The second press of a quick double click is a click like any other.
void GameView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GameView::mouseMoveEvent(QMouseEvent* event)
{
    const auto p = StagePointAt(event->position());
    if (p.has_value() != overStage_) {
        overStage_ = p.has_value();
        setCursor(overStage_ ? stageCursor_ : QCursor(Qt::ArrowCursor));
    }
    if (p && MouseMove)
        MouseMove(p->x(), p->y());
    // The whole stage is one widget: a tooltip shown follows the pointer
    // from one button to the next, and goes off them.
    if (QToolTip::isVisible() && TipAt) {
        const std::optional<TStageTip> tip = p ? TipAt(p->x(), p->y()) : std::nullopt;
        if ((tip ? tip->Text : std::string()) != shownTip_)
            ShowTip(event->globalPosition().toPoint(), tip);
    }
}
