// The keys the window hands to the game, and what it does with those the
// game leaves.

#include "platform/qt/main_window.h"
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace {

bool IsArrow(TKeyCode code)
{
    return code == TKeyCode::Left || code == TKeyCode::Right || code == TKeyCode::Up || code == TKeyCode::Down;
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TKeyStroke> key = GameKeyOf(*event);
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A held key presses a button once, as a click would; only the focus
    // frame of the duel runs on.
    if (event->isAutoRepeat() && !IsArrow(key->Code)) {
        event->accept();
        return;
    }
    if (!form_.FormKeyDown(*key)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The focus frame may have moved to another spell.
    ShowRecord();
    event->accept();
}

void MainWindow::EscapePressed()
{
    // The screen's "Back" where it has one; elsewhere Escape leaves full screen.
    if (!form_.FormKeyDown({TKeyCode::Escape}) && isFullScreen())
        SetFullScreen(false);
}
