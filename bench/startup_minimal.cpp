// The yardstick of the game's start-up: the least a Qt program with widgets
// does to show something, an 800 x 600 window (or, with --full-screen, a
// full-screen one) that paints once: a white ground and a line of text. With ZANDREL_FIRST_PAINT_EXIT set it
// tells the moment of that paint as the game does (first-paint-ns N, the
// steady clock's nanoseconds) and quits; tools/bench-table compares the two.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // A line of text, as nearly every window shows: the font system is
        // part of what a Qt program needs before its first picture.
        painter.drawText(20, 40, QStringLiteral("Minimal"));
        painter.end();
        if (told_ || !qEnvironmentVariableIsSet("ZANDREL_FIRST_PAINT_EXIT"))
            return;
        told_ = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }

private:
    bool told_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.resize(800, 600);
    if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0)
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
