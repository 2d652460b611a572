#include "platform/qt/game_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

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
    setFixedSize(800, 600);
    setMouseTracking(true);
    // The image covers the whole area; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);
}

void GameView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (MouseDown)
        MouseDown(ToMouseButton(event->button()), p.x(), p.y());
}

// The second press of a quick double click is a click like any other.
void GameView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GameView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (MouseMove)
        MouseMove(p.x(), p.y());
}
