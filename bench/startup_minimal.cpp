// The yardstick of the game's start-up: the least a Qt program with widgets
// does to show something, an 800 x 600 window (or, with --full-screen, a
// full-screen one) that paints once: a white ground and a line of text. With
// ZANDREL_FIRST_PAINT_EXIT set it tells the moment of that paint with the
// game's own line and quits; tools/bench-table compares the two.

#include "platform/qt/first_paint_line.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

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
        if (told_ || !qEnvironmentVariableIsSet(kFirstPaintExitVariable))
            return;
        told_ = true;
        TellFirstPaintAndQuit();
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
