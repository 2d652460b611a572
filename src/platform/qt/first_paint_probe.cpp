#include "platform/qt/first_paint_probe.h"

#include "platform/qt/main_window.h"

#include <QEvent>
#include <QWindow>


namespace {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(MainWindow& window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || delivering_ || told_)
            return false;
        // The paint is delivered here, so that the moment taken is the one
        // after the game area has drawn it.
        delivering_ = true;
        QCoreApplication::sendEvent(watched, event);
        delivering_ = false;
        // A paint before the game painted its screen shows the blank stage;
        // one before the window has taken the size the screen gave it (full
        // screen comes a moment after the window is shown) is not yet the
        // screen the player sees.
        const QWindow* shown = window_.windowHandle();
        if (window_.ScreenPainted() && shown && shown->geometry().size() == window_.size()) {
            told_ = true;
            TellFirstPaintAndQuit();
        }
        return true;
    }

private:
    MainWindow& window_;
    bool delivering_ = false;
    bool told_ = false;
};

}  // namespace

void QuitAtFirstPaintedScreen(MainWindow& window)
{
    QWidget* area = window.centralWidget();
    area->installEventFilter(new FirstPaintProbe(window, area));
}
