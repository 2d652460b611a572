#include "scenery.h"

#include "art_kit.h"
#include "studio.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kWoodDark = C(84, 54, 30);
const QColor kWood = C(132, 88, 50);
const QColor kWoodLight = C(186, 136, 82);

// A sum of slow waves: a hill line that looks natural and repeats nowhere.
double HillLine(double x, double base, double height, double phase)
{
    return base - height * (0.55 + 0.25 * std::sin(x / 53.0 + phase) + 0.15 * std::sin(x / 23.0 + 2 * phase) +
                            0.05 * std::sin(x / 9.0 + 3 * phase));
}

// How far the hills may rise at x: the duel shows the band's columns from
// 295 on beside plain sky, so the land lies flat there and meets the sky's
// horizon without a step.
double HillAllowance(double x) { return std::clamp((std::abs(x - 298.0) - 10.0) / 24.0, 0.0, 1.0); }

void RoundTree(QPainter& p, double x, double groundY, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWoodDark);
    p.drawRect(QRectF(x - 1, groundY - size * 0.7, 2, size * 0.7));
    p.setBrush(C(0, 86, 24));
    p.drawEllipse(QPointF(x, groundY - size), size * 0.55, size * 0.6);
    p.setBrush(C(52, 156, 52));
    p.drawEllipse(QPointF(x - size * 0.15, groundY - size * 1.12), size * 0.28, size * 0.3);
}

void Pine(QPainter& p, double x, double groundY, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(C(0, 70, 40));
    p.drawPath(Polygon({{x, groundY - size * 1.6}, {x + size * 0.45, groundY - 1}, {x - size * 0.45, groundY - 1}}));
    p.setBrush(kWoodDark);
    p.drawRect(QRectF(x - 0.5, groundY - 2, 1.5, 2));
}

void CloudPuff(QPainter& p, QPointF at, double w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(C(206, 232, 248));
    p.drawEllipse(at + QPointF(0, 1.5), w * 0.5, w * 0.16);
    p.setBrush(C(255, 255, 255));
    p.drawEllipse(at + QPointF(-w * 0.18, -0.5), w * 0.24, w * 0.17);
    p.drawEllipse(at + QPointF(w * 0.12, -1.5), w * 0.2, w * 0.2);
    p.drawEllipse(at, w * 0.42, w * 0.12);
}

}  // namespace

void PaintSkylineBand(Studio& studio)
{
    QImage band = NewPicture(800, 50, kSkyBlue);
    QPainter p(&band);
    Smooth(p);
    // Clouds, clear of the top row (the duel's sky continues above it).
    for (const auto& c : {QPointF(60, 14), QPointF(210, 17), QPointF(390, 13), QPointF(530, 16), QPointF(720, 13)})
        CloudPuff(p, c, 38);
    // Far hills, blue with distance.
    QPainterPath far;
    far.moveTo(0, 44);
    for (int x = 0; x <= 800; x += 2)
        far.lineTo(x, 43 - (43 - HillLine(x, 40, 22, 0.7)) * HillAllowance(x));
    far.lineTo(800, 44);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(C(92, 160, 150));
    p.drawPath(far);
    // A castle on a far hill, away from the duel's pieces.
    p.setBrush(C(70, 120, 130));
    const double cx = 640, cy = HillLine(640, 40, 22, 0.7);
    p.drawRect(QRectF(cx - 14, cy - 10, 28, 12));
    p.drawRect(QRectF(cx - 18, cy - 16, 6, 18));
    p.drawRect(QRectF(cx + 12, cy - 16, 6, 18));
    p.drawRect(QRectF(cx - 3, cy - 20, 6, 10));
    p.drawPath(Polygon({{cx - 19, cy - 16}, {cx - 15, cy - 22}, {cx - 11, cy - 16}}));
    p.drawPath(Polygon({{cx + 11, cy - 16}, {cx + 15, cy - 22}, {cx + 19, cy - 16}}));
    // Near hills of meadow green, outlined against the far ones.
    QPainterPath near;
    near.moveTo(0, 44);
    for (int x = 0; x <= 800; x += 2)
        near.lineTo(x, 43 - (43 - HillLine(x, 44, 14, 2.1)) * HillAllowance(x));
    near.lineTo(800, 44);
    near.closeSubpath();
    p.setBrush(kGrass);
    p.setPen(QPen(C(0, 96, 20), 1.2));
    p.drawPath(near);
    p.setPen(Qt::NoPen);
    p.fillRect(0, 43, 800, 7, kGrass);
    // Where the land lies flat the sky reaches right down to the meadow.
    p.fillRect(QRectF(288, 30, 22, 13), kSkyBlue);
    // Woods and single trees along the hills.
    Dice dice(2);
    for (int i = 0; i < 70; ++i) {
        const double x = dice.Range(4, 796);
        if (HillAllowance(x) < 1.0)
            continue;
        const double ground = std::min(42.0, HillLine(x, 44, 14, 2.1) + dice.Range(2, 8));
        const double size = dice.Range(5, 9);
        if (dice.Roll(3) == 0)
            Pine(p, x, ground, size);
        else
            RoundTree(p, x, ground, size);
    }
    // A windmill on the left.
    p.setBrush(C(236, 224, 196));
    p.drawPath(Polygon({{30, 40}, {33, 24}, {39, 24}, {42, 40}}));
    p.setBrush(C(160, 60, 40));
    p.drawPath(Polygon({{32, 24}, {36, 19}, {40, 24}}));
    p.setPen(QPen(kWoodDark, 1.4));
    p.drawLine(QPointF(27, 13), QPointF(45, 31));
    p.drawLine(QPointF(45, 13), QPointF(27, 31));
    p.end();
    studio.Finish(picBand, band, {kSkyBlue.rgb(), kGrass.rgb()});
}

void PaintArena(Studio& studio)
{
    // The posts and the bar frame the score board; the arena picture hangs
    // below the board and carries the posts down to the ground.
    auto paintPost = [](QPainter& p, int x, int top, int bottom) {
        p.fillRect(x, top, 4, bottom - top, kWood);
        p.fillRect(x, top, 1, bottom - top, kWoodDark);
        p.fillRect(x + 1, top, 1, bottom - top, kWoodLight);
        p.fillRect(x + 3, top, 1, bottom - top, kWoodDark);
    };
    for (int id : {picScoreBoardLeftPost, picScoreBoardRightPost}) {
        QImage post = NewPicture(4, 90, kWood);
        QPainter p(&post);
        paintPost(p, 0, 0, 90);
        p.fillRect(0, 0, 4, 2, kWoodLight);  // the post's cut top
        p.fillRect(0, 2, 4, 1, kWoodDark);
        p.end();
        studio.Finish(id, post);
    }
    {
        QImage bar = NewPicture(392, 4, kWood);
        QPainter p(&bar);
        p.fillRect(0, 0, 392, 1, kWoodLight);
        p.fillRect(0, 3, 392, 1, kWoodDark);
        for (int x = 24; x < 392; x += 48)
            p.fillRect(x, 1, 2, 2, kWoodDark);  // the nails
        p.end();
        studio.Finish(picScoreBoardBar, bar);
    }

    QImage arena = NewPicture(400, 217, kGrass);
    QPainter p(&arena);
    // The stand: five tiers of benches in the board's shadow.
    const int tiers = 5, tierTop = 5, tierHeight = 30;
    p.fillRect(4, tierTop, 392, tiers * tierHeight, C(60, 40, 26));
    Dice dice(4);
    const QColor shirts[] = {C(200, 40, 40), C(40, 84, 200), C(240, 210, 60), C(130, 60, 150), C(236, 236, 236),
                             C(40, 150, 60)};
    const QColor hair[] = {C(30, 24, 20), C(120, 70, 30), C(236, 200, 90), C(236, 236, 236)};
    const QColor skins[] = {C(240, 196, 150), C(190, 130, 90)};
    const QRect royalBox(172, tierTop + 2, 56, 2 * tierHeight - 4);
    for (int t = 0; t < tiers; ++t) {
        const int y = tierTop + t * tierHeight;
        const int seat = y + tierHeight - 8;
        // People of all sizes, crowded along the bench; some cheer, some
        // wave pennants, some wear caps.
        for (int x = 7 + dice.Roll(5); x < 390; x += 9 + dice.Roll(5)) {
            if (t < 2 && x > royalBox.left() - 6 && x < royalBox.right() + 6)
                continue;
            const QColor shirt = shirts[dice.Roll(6)];
            const QColor skin = skins[dice.Roll(5) == 0 ? 1 : 0];
            const int w = 7 + dice.Roll(3), h = 9 + dice.Roll(4);
            const int lift = dice.Roll(3);  // some sit up taller
            const int top = seat - h - lift;
            p.fillRect(x - w / 2, top, w, h + lift, shirt);
            p.fillRect(x - w / 2, top, w, 1, shirt.darker(130));
            const int head = 6 + dice.Roll(2);
            const int headTop = top - head;
            p.fillRect(x - head / 2, headTop, head, head, skin);
            switch (dice.Roll(5)) {
            case 0:  // a cap
                p.fillRect(x - head / 2 - 1, headTop - 2, head + 2, 3, shirts[dice.Roll(6)]);
                break;
            case 1:  // bald
                break;
            default:
                p.fillRect(x - head / 2, headTop - 1, head, 3, hair[dice.Roll(4)]);
                break;
            }
            p.fillRect(x - 2, headTop + head / 2, 1, 1, C(30, 24, 20));
            p.fillRect(x + 1, headTop + head / 2, 1, 1, C(30, 24, 20));
            if (dice.Roll(5) == 0) {
                // Arms up.
                p.fillRect(x - w / 2 - 2, top - 8, 2, 9, shirt);
                p.fillRect(x + w / 2, top - 8, 2, 9, shirt);
                p.fillRect(x - w / 2 - 2, top - 10, 2, 2, skin);
                p.fillRect(x + w / 2, top - 10, 2, 2, skin);
            } else if (dice.Roll(7) == 0) {
                // A pennant waved high.
                p.fillRect(x + w / 2, top - 14, 1, 16, kWoodDark);
                p.setPen(Qt::NoPen);
                p.setBrush(shirts[dice.Roll(6)]);
                p.drawPolygon(QPolygon({QPoint(x + w / 2 + 1, top - 14), QPoint(x + w / 2 + 10, top - 11),
                                        QPoint(x + w / 2 + 1, top - 8)}));
            }
        }
        // The bench's edge in front of them.
        p.fillRect(4, seat, 392, 3, kWoodLight);
        p.fillRect(4, seat + 3, 392, 5, kWood);
    }
    // The royal box in the middle: a striped canopy over the king and queen.
    p.fillRect(royalBox, C(60, 40, 26));
    p.fillRect(royalBox.left(), royalBox.bottom() - 5, royalBox.width(), 6, C(200, 40, 40));
    for (int i = 0; i < 7; ++i)
        p.fillRect(royalBox.left() + i * 8, royalBox.top(), 8, 8, i % 2 ? C(240, 210, 60) : C(200, 40, 40));
    for (int k = 0; k < 2; ++k) {
        const int x = royalBox.center().x() - 12 + 24 * k;
        const int seat = royalBox.bottom() - 6;
        p.fillRect(x - 6, seat - 16, 12, 16, k ? C(130, 60, 150) : C(40, 84, 200));
        p.fillRect(x - 4, seat - 24, 8, 8, C(240, 196, 150));
        p.fillRect(x - 4, seat - 28, 8, 3, C(240, 210, 60));  // crowns
        p.fillRect(x - 4, seat - 30, 2, 2, C(240, 210, 60));
        p.fillRect(x - 1, seat - 30, 2, 2, C(240, 210, 60));
        p.fillRect(x + 2, seat - 30, 2, 2, C(240, 210, 60));
        p.fillRect(x - 2, seat - 21, 1, 1, C(30, 24, 20));
        p.fillRect(x + 1, seat - 21, 1, 1, C(30, 24, 20));
    }
    // The barrier in front of the stand, hung with the championship's banners.
    const int barrier = tierTop + tiers * tierHeight;  // 155
    p.fillRect(4, barrier, 392, 20, kWood);
    p.fillRect(4, barrier, 392, 2, kWoodLight);
    p.fillRect(4, barrier + 18, 392, 2, kWoodDark);
    for (int x = 12; x < 392; x += 40) {
        const QColor c = shirts[(x / 40) % 4];
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygon({QPoint(x, barrier + 2), QPoint(x + 24, barrier + 2), QPoint(x + 12, barrier + 17)}));
    }
    // The board's lower edge, over the top of the stand.
    p.fillRect(0, 0, 400, 1, kGroundBand);
    p.fillRect(4, 1, 392, 3, kWood);
    p.fillRect(4, 1, 392, 1, kWoodLight);
    p.fillRect(4, 4, 392, 1, kWoodDark);
    // The posts go down to the ground.
    paintPost(p, 0, 0, barrier + 22);
    paintPost(p, 396, 0, barrier + 22);
    p.fillRect(0, 0, 4, 1, kWood);
    p.fillRect(396, 0, 4, 1, kWood);
    // Tufts in the grass in front.
    for (int i = 0; i < 40; ++i) {
        const int x = 8 + dice.Roll(384), y = barrier + 28 + dice.Roll(30);
        p.fillRect(x, y, 1, 3, C(0, 100, 0));
        p.fillRect(x + 2, y + 1, 1, 2, C(0, 100, 0));
    }
    p.end();
    studio.Finish(picArena, arena, {kGrass.rgb(), kGroundBand.rgb()});
}

void PaintCalendarHeading(Studio& studio)
{
    QImage heading = NewPicture(518, 26, kPagePaper);
    QPainter p(&heading);
    Smooth(p);
    const QString title = "Tournament Calendar";
    QPainterPath text = TextPath(title, QPointF(0, 0), 23, true, true);
    const QRectF box = text.boundingRect();
    text.translate(259 - box.center().x(), 13 - box.center().y());
    // A ruled line with diamonds each side of the title.
    const double left = 259 - box.width() / 2 - 14, right = 259 + box.width() / 2 + 14;
    p.setPen(QPen(C(120, 60, 20), 2));
    p.drawLine(QPointF(14, 13), QPointF(left, 13));
    p.drawLine(QPointF(right, 13), QPointF(504, 13));
    p.setPen(QPen(C(160, 40, 30), 1));
    p.setBrush(C(200, 60, 40));
    for (double x : {12.0, left + 4, right - 4, 506.0})
        p.drawPath(Polygon({{x - 5, 13}, {x, 8}, {x + 5, 13}, {x, 18}}));
    p.setPen(Qt::NoPen);
    p.setBrush(C(255, 236, 170));
    p.drawPath(text.translated(1, 1));
    p.setPen(QPen(C(90, 40, 16), 1.0));
    p.setBrush(C(150, 40, 30));
    p.drawPath(text);
    p.end();
    studio.Finish(picCalendarHeading, heading, {kPagePaper.rgb()});
}
