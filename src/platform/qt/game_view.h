#pragma once
// The window's 800 x 600 game area: shows the game's image and hands the
// mouse to the game.

#include "shell/main_form.h"

#include <QImage>
#include <QWidget>

#include <functional>

class GameView : public QWidget {
public:
    GameView(const QImage& image, QWidget* parent);

    std::function<void(MouseButton, int, int)> MouseDown;
    std::function<void(int, int)> MouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage& image_;
};
