#include "platform/qt/first_paint_probe.h"

#include "platform/qt/main_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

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
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-paint-ns %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            // Out of the event loop at once: closing the window would save its settings.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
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
