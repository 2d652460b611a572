#pragma once
// Where the game's 800 x 600 stage lies on an X screen, found in a grab of the
// screen by the title screen's buttons. For tests that run their own
// QGuiApplication on the X server (the header keeps Qt out of the support
// library).

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>

#include <optional>

inline QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The top left corner of the game area: found by the title screen's "New
// Game" button (black edge at 240, 490 with its grey face 3 pixels in, and
// "Open Game" 190 pixels to the right), wherever the window was placed.
inline std::optional<QPoint> FindGameArea(const QImage& screen)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = qRgb(192, 192, 192);
    for (int y = 1; y + 60 < screen.height(); ++y)
        for (int x = 1; x + 310 < screen.width(); ++x) {
            if (screen.pixel(x, y) != black || screen.pixel(x - 1, y) == black || screen.pixel(x, y - 1) == black)
                continue;
            if (screen.pixel(x + 3, y + 3) == grey && screen.pixel(x + 119, y + 59) == black &&
                screen.pixel(x + 116, y + 56) == grey && screen.pixel(x + 190, y) == black &&
                screen.pixel(x + 193, y + 3) == grey)
                return QPoint(x - 240, y - 490);
        }
    return std::nullopt;
}
