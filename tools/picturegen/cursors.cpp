// The four cursors (32 x 32, black and white on transparent) and the
// program's icon. The cursors are set pixel by pixel from their shapes, so
// each hot spot falls exactly on the arrow's tip or the wand's tip:
// up arrow 16,2; down arrow 16,30; both wands 23,4.

#include "cursors.h"

#include "art_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QRgb kClear = qRgba(0, 0, 0, 0);
const QRgb kInk = qRgb(0, 0, 0);
const QRgb kPaper = qRgb(255, 255, 255);

// A cursor from a membership test: pixels inside the shape are white, those
// inside on its border black (the outline), the rest transparent.
QImage Outlined(const std::function<bool(int, int)>& inside)
{
    QImage cursor(32, 32, QImage::Format_ARGB32);
    cursor.fill(kClear);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            cursor.setPixel(x, y, edge ? kInk : kPaper);
        }
    }
    return cursor;
}

// The upward arrow: a head two pixels wide at the tip (columns 15 and 16 of
// row 2) widening to 22 at row 13, over a shaft six pixels wide.
bool ArrowUp(int x, int y)
{
    if (y >= 2 && y <= 13) {
        const int half = (y - 2);  // widens by one pixel each side per row
        return x >= 15 - half && x <= 16 + half && x >= 5 && x <= 26;
    }
    return y >= 14 && y <= 29 && x >= 13 && x <= 18;
}

// The wand: a stroke from lower left to its tip at (23, 4); white tips with a
// black outline at both ends, black between.
struct WandPixel {
    bool Inside;
    bool White;
};

WandPixel Wand(int x, int y)
{
    const double ax = 5, ay = 26, bx = 23, by = 4;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double along = ((x - ax) * dx + (y - ay) * dy) / len2;
    const double t = std::clamp(along, 0.0, 1.0);
    const double d = std::hypot(x - (ax + t * dx), y - (ay + t * dy));
    // The far end is cut off square at its last pixel, the hot spot.
    if (d > 1.6 || (along > 1.0 && d > 0.5))
        return {false, false};
    const bool tip = t > 0.78 || t < 0.16;
    return {true, tip && d < 0.8};
}

QImage WandCursor(bool blocked)
{
    QImage cursor(32, 32, QImage::Format_ARGB32);
    cursor.fill(kClear);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const WandPixel w = Wand(x, y);
            if (w.Inside)
                cursor.setPixel(x, y, w.White ? kPaper : kInk);
        }
    }
    if (blocked) {
        // A prohibition sign over the wand's lower half: a black ring and
        // bar with a white border, so it shows on any ground.
        const double cx = 11, cy = 20;
        auto sign = [&](double px, double py, double grow) {
            const double r = std::hypot(px - cx, py - cy);
            const bool ring = r >= 6.0 - grow && r <= 8.2 + grow;
            // The bar runs from upper left to lower right inside the ring.
            const double across = std::abs((px - cx) - (py - cy)) / std::sqrt(2.0);
            const bool bar = across <= 1.1 + grow && r <= 7.0;
            return ring || bar;
        };
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (sign(x, y, 0.0))
                    cursor.setPixel(x, y, kInk);
                else if (sign(x, y, 1.0))
                    cursor.setPixel(x, y, kPaper);
            }
        }
    }
    return cursor;
}

// Stores a cursor as an indexed picture of three entries.
QImage AsIndexed(const QImage& cursor)
{
    QImage out(cursor.size(), QImage::Format_Indexed8);
    out.setColorTable({kClear, kInk, kPaper});
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            const QRgb c = cursor.pixel(x, y);
            out.setPixel(x, y, qAlpha(c) == 0 ? 0 : (c & 0xffffff) == 0 ? 1 : 2);
        }
    }
    return out;
}

}  // namespace

std::vector<CursorPicture> PaintCursors()
{
    const QImage up = Outlined(ArrowUp);
    const QImage down = Outlined([](int x, int y) { return ArrowUp(x, 32 - y); });
    return {{1, AsIndexed(up), {16, 2}},
            {2, AsIndexed(down), {16, 30}},
            {3, AsIndexed(WandCursor(false)), {23, 4}},
            {4, AsIndexed(WandCursor(true)), {23, 4}}};
}

QImage PaintIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    Smooth(p);
    p.scale(size / 64.0, size / 64.0);
    // A night-blue disc with a golden rim...
    p.setPen(QPen(C(150, 100, 20), 2.0));
    p.setBrush(C(232, 176, 40));
    p.drawEllipse(QPointF(32, 32), 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(C(30, 40, 120));
    p.drawEllipse(QPointF(32, 32), 26, 26);
    // ...stars in it...
    p.setBrush(C(255, 236, 140));
    p.drawPath(Star({16, 22}, 3, 1.2));
    p.drawPath(Star({48, 18}, 2.4, 1.0));
    p.drawPath(Star({50, 40}, 2.0, 0.8));
    // ...a mage's hat, bent at the tip...
    p.setPen(QPen(C(10, 14, 40), 1.4));
    p.setBrush(C(60, 110, 220));
    p.drawPath(SmoothClosed({{20, 48}, {26, 30}, {32, 14}, {38, 10}, {44, 16}, {38, 18}, {40, 32}, {44, 48}}));
    p.setBrush(C(40, 70, 170));
    p.drawEllipse(QPointF(32, 49), 18, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(C(244, 204, 64));
    p.drawRect(QRectF(22, 41, 21, 4));
    p.drawPath(Star({33, 32}, 3.6, 1.5));
    // ...and a bolt of lightning crossing it.
    p.setPen(QPen(C(150, 100, 20), 1.0));
    p.setBrush(C(255, 240, 120));
    p.drawPath(Polygon({{50, 22}, {42, 36}, {47, 36}, {40, 52}, {54, 32}, {48, 32}, {54, 22}}));
    p.end();
    return icon;
}
