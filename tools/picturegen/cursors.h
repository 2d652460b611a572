#pragma once
// The mouse cursors and the program's icon.

#include <QImage>
#include <QPoint>

#include <vector>

struct CursorPicture {
    int Number;      // 1 arrow up, 2 arrow down, 3 wand, 4 wand blocked
    QImage Picture;  // 32 x 32
    QPoint HotSpot;  // the pixel that points
};

std::vector<CursorPicture> PaintCursors();
// The icon at a size in pixels (square).
QImage PaintIcon(int size);
