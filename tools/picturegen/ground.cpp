// Ground: a sand storm, a rain of pebbles, a flying brick, rolling rocks, an
// earthquake, and a falling weight of a thousand tons. Painted in the hit
// mage's frame (effects.h): the spell comes from the right, where x grows.

#include "effects.h"
#include "families.h"
#include "studio.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace Fx;

// "Sandy Storm": sand whirls round the mage's head and shoulders.
void SandyStorm(FrameCanvas& c)
{
    QPainter& p = c.P;
    const bool second = c.Id == picSandyStorm2ByPlayer || c.Id == picSandyStorm2ByOpponent;
    Dice dice(second ? 78 : 77);
    const QRectF area(16, 35, 114, 66);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const double y = area.top() + 6 + i * 9 + (second ? 4 : 0);
        p.setPen(QPen(i % 2 ? Sand : Earth, 2.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath swirl;
        swirl.moveTo(area.right() - dice.Range(0, 10), y);
        swirl.cubicTo(QPointF(90, y - 10), QPointF(50, y + 10), QPointF(area.left() + dice.Range(0, 12), y - 4));
        p.drawPath(swirl);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(i % 3 ? Sand : Earth);
        p.drawRect(QRectF(dice.Range(area.left(), area.right() - 3), dice.Range(area.top(), area.bottom() - 4), 1.6, 1.6));
    }
}

// A pebble big enough to read at the game's size: light stone with a dark
// rim (it shows on the black hat and on the grass alike) and a glint.
void Pebble(QPainter& p, QPointF at, double r)
{
    p.setPen(QPen(C(52, 44, 36), 1.3));
    p.setBrush(C(214, 204, 184));
    p.drawEllipse(at, r, r * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(at + QPointF(-r * 0.3, -r * 0.35), r * 0.38, r * 0.3);
}

// The streaks a falling pebble leaves above it.
void FallStreaks(QPainter& p, QPointF at, double r)
{
    p.setPen(QPen(kWhite, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(at + QPointF(-r * 0.45, -r - 8), at + QPointF(-r * 0.45, -r - 2));
    p.drawLine(at + QPointF(r * 0.45, -r - 6), at + QPointF(r * 0.45, -r - 2));
}

// A pebble's knock on the hat: a little white burst.
void Knock(QPainter& p, QPointF at)
{
    p.setPen(QPen(kWhite, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF d : {QPointF(-4, -2), QPointF(-2, -4.5), QPointF(2.5, -4), QPointF(4, -1.5)})
        p.drawLine(at + d * 0.4, at + d);
}

// "Pebble Rain": pebbles patter down on the hat and bounce off it.
void PebbleRain(FrameCanvas& c)
{
    QPainter& p = c.P;
    const bool second = c.Id == picPebbleRain2ByPlayer || c.Id == picPebbleRain2ByOpponent;
    // Where the hat's front is on a row, for the pebbles that hit it.
    const std::vector<RowSpan> rows = SilhouetteRows(c.Figure());
    auto hatFront = [&](int y) { return rows[static_cast<std::size_t>(y)].Right; };
    // Clear of the edge by more than the ring the next frame keeps of this one.
    const double left = c.Place.left() + 8, right = c.Place.right() - 8;
    auto inside = [&](double x) { return std::clamp(x, left, right); };
    if (!second) {
        // Falling in: a few high, one knocking on the hat's slope.
        for (const QPointF at : {QPointF(left + 4, 20), QPointF(right, 28), QPointF(left + 10, 46)}) {
            FallStreaks(p, at, 4);
            Pebble(p, at, 4);
        }
        const QPointF hit(inside(hatFront(36) - 1), 36);
        Knock(p, hit + QPointF(0, -3));
        Pebble(p, hit + QPointF(2, -1), 3.6);
        Pebble(p, QPointF(right, 58), 3.6);
        FallStreaks(p, QPointF(right, 58), 3.6);
        return;
    }
    // A moment later: new ones fall, those that hit spring off the hat.
    for (const QPointF at : {QPointF(left + 6, 24), QPointF(right, 19)}) {
        FallStreaks(p, at, 4);
        Pebble(p, at, 4);
    }
    const QPointF hit(inside(hatFront(48) - 1), 48);
    Knock(p, hit);
    const QPointF off(inside(hit.x() + 10), 40);
    p.setPen(QPen(kWhite, 1.1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(hit);
    arc.quadTo(QPointF((hit.x() + off.x()) / 2, off.y() - 4), off);
    p.drawPath(arc);
    Pebble(p, off, 3.8);
    Knock(p, QPointF(inside(hatFront(30) - 1), 30));
    Pebble(p, QPointF(left + 2, 64), 3.6);
}

// A brick in flight, seen a little from above.
void Brick(QPainter& p, QRectF r)
{
    p.setPen(QPen(EarthDark, 1));
    p.setBrush(C(200, 80, 50));
    p.drawRect(r.adjusted(0, 4, 0, 0));
    p.setBrush(C(230, 120, 80));
    p.drawPath(Polygon({r.topLeft() + QPointF(0, 4), r.topLeft() + QPointF(4, 0), r.topRight(),
                        r.topRight() + QPointF(0, 0), r.topRight() + QPointF(-4, 4)}));
    p.setPen(QPen(C(150, 50, 30), 1));
    p.drawLine(QPointF(r.left() + r.width() * 0.5, r.top() + 5), QPointF(r.left() + r.width() * 0.5, r.bottom()));
}

void FlyingBrick(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    if (c.Id == picFlyingBrick1ByPlayer || c.Id == picFlyingBrick1ByOpponent) {
        c.Unclip();
        // The brick's front (towards the mage) fills the frame's height, so
        // it hides whatever is beneath at either of its places.
        p.setPen(Qt::NoPen);
        p.setBrush(C(200, 80, 50));
        p.drawPath(c.Differs);
        Brick(p, QRectF(r.left(), r.top(), 22, r.height() - 1));
        p.setPen(QPen(StoneLight, 1.2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(r.left() + 26 + i * 3, r.top() + 3 + i * 4), QPointF(r.right() - 2 - i * 4, r.top() + 3 + i * 4));
        return;
    }
    if (c.Id == picFlyingBrick2ByPlayer || c.Id == picFlyingBrick2ByOpponent) {
        // It hits the mage in the middle.
        p.setPen(Qt::NoPen);
        p.setBrush(FireYellow);
        p.drawPath(Star({86, 158}, 12, 5, -70));
        Brick(p, QRectF(84, 150, 22, 14));
        p.setBrush(Sand);
        p.drawEllipse(QPointF(110, 170), 4, 3);
        p.drawEllipse(QPointF(100, 174), 3, 2.5);
        return;
    }
    // It drops to the ground in front of the mage, who sees stars.
    p.setPen(Qt::NoPen);
    p.setBrush(Sand);
    p.drawEllipse(QPointF(98, 188), 10, 4);
    Brick(p, QRectF(86, 176, 22, 14));
    p.setBrush(FireYellow);
    for (const QPointF s : {QPointF(88, 150), QPointF(100, 158), QPointF(110, 150)})
        p.drawPath(Star(s, 4, 1.7));
}

// A round boulder with its cracks.
void Boulder(QPainter& p, QPointF centre, double r, double turn)
{
    p.setPen(QPen(StoneDark, 1.4));
    p.setBrush(Stone);
    p.drawEllipse(centre, r, r * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(StoneLight);
    p.drawEllipse(centre + QPointF(-r * 0.35, -r * 0.4), r * 0.35, r * 0.25);
    p.setPen(QPen(StoneDark, 1.2));
    const double a = turn * 3.14159 / 180;
    p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.2, centre + QPointF(std::cos(a), std::sin(a)) * r * 0.8);
    p.drawLine(centre + QPointF(std::cos(a + 2), std::sin(a + 2)) * r * 0.1,
               centre + QPointF(std::cos(a + 2), std::sin(a + 2)) * r * 0.7);
}

// "Rollin' Rocks": boulders roll in and pile up round the mage's feet.
void RollingRocks(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picRollingRocks1) {
        // Used on both sides: a round stone that looks the same either way.
        Boulder(p, c.Place.center() + QPointF(0, 0.5), 16, -90);
        return;
    }
    if (c.Id == picRollingRocks2ByPlayer || c.Id == picRollingRocks2ByOpponent) {
        Boulder(p, {132, 220}, 15, 20);
        Boulder(p, {100, 224}, 13, 80);
        p.setPen(QPen(Sand, 1.4));
        p.drawLine(QPointF(84, 226), QPointF(78, 222));
        p.drawLine(QPointF(84, 232), QPointF(76, 234));
        return;
    }
    // The pile: the mage's feet are buried.
    const QPointF stones[] = {{20, 228}, {42, 226}, {64, 230}, {88, 226}, {112, 230}, {132, 228},
                              {32, 212}, {56, 214}, {80, 212}, {102, 216}, {66, 204}};
    const double sizes[] = {12, 13, 14, 13, 12, 11, 11, 12, 12, 11, 10};
    for (int i = 0; i < 11; ++i)
        Boulder(p, stones[i], sizes[i], 40.0 * i);
}

// "Earthshaker": the ground cracks under the mage, who is shaken to and fro;
// the frame itself moves, so its edges show nothing but the grass and ground.
void Earthshaker(FrameCanvas& c)
{
    QPainter& p = c.P;
    c.Whole = true;  // it moves with the mage: what differs between its places is the mage itself
    if (c.Id == picEarthshaker1ByPlayer || c.Id == picEarthshaker1ByOpponent) {
        p.setPen(QPen(EarthDark, 2.2));
        p.drawPolyline(QPolygonF({{14, 230}, {30, 222}, {44, 232}, {60, 220}, {78, 230}, {96, 222}, {116, 232}}));
        p.setPen(QPen(EarthDark, 1.4));
        p.drawPolyline(QPolygonF({{30, 222}, {26, 212}, {34, 200}}));
        p.drawPolyline(QPolygonF({{96, 222}, {102, 208}, {98, 196}}));
        p.setPen(Qt::NoPen);
        p.setBrush(Sand);
        for (const QPointF d : {QPointF(20, 214), QPointF(110, 214), QPointF(64, 206)})
            p.drawEllipse(d, 5, 3.5);
        // Lines of shaking beside the mage.
        p.setPen(QPen(kWhite, 1.2));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(14, 60 + i * 40), QPointF(14, 72 + i * 40));
            p.drawLine(QPointF(112, 60 + i * 40), QPointF(112, 72 + i * 40));
        }
        return;
    }
    // The ground opens and the mage sinks into it.
    p.setPen(Qt::NoPen);
    PaintFigureGround(p, 135, 241);
    const QPainterPath crevice = SmoothClosed({{8, 236}, {20, 206}, {50, 196}, {86, 198}, {118, 208}, {130, 236}});
    p.setBrush(EarthDark);
    p.drawPath(crevice);
    p.setBrush(Soot);
    p.drawPath(SmoothClosed({{22, 230}, {34, 212}, {60, 206}, {96, 208}, {116, 226}, {100, 232}, {60, 226}}));
    p.save();
    p.setClipRect(QRectF(0, 0, 135, 214), Qt::IntersectClip);
    p.drawImage(0, 44, c.Figure());
    p.restore();
    p.setBrush(Earth);
    p.drawPath(SmoothClosed({{20, 206}, {50, 200}, {86, 202}, {118, 210}, {100, 216}, {56, 212}}));
    p.setBrush(Sand);
    for (const QPointF d : {QPointF(14, 200), QPointF(122, 200), QPointF(30, 190), QPointF(108, 188)})
        p.drawEllipse(d, 6, 4);
}

// "1000 tons": an iron weight falls on the mage. The same frame is drawn
// three times on the way down, each time wiping the way above with grass,
// so it carries its own grass round the weight.
void Weight(QPainter& p, QRectF body, FrameCanvas& c)
{
    p.setPen(QPen(kBlack, 1.6));
    p.setBrush(C(70, 72, 80));
    const QPainterPath shape = Polygon({{body.left() + 18, body.top()}, {body.right() - 18, body.top()},
                                        {body.right(), body.bottom()}, {body.left(), body.bottom()}});
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(C(120, 124, 134));
    p.drawPath(Polygon({{body.left() + 20, body.top() + 3}, {body.left() + 36, body.top() + 3},
                        {body.left() + 20, body.bottom() - 3}, {body.left() + 4, body.bottom() - 3}}));
    // The ring on top.
    p.setPen(QPen(kBlack, 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(body.center().x() - 12, body.top() - 14, 24, 24), 0, 180 * 16);
    p.setPen(QPen(C(120, 124, 134), 2.4));
    p.drawArc(QRectF(body.center().x() - 12, body.top() - 14, 24, 24), 20 * 16, 140 * 16);
    c.UprightText(body.center() + QPointF(0, 2), "1000 t", 20, kWhite, kBlack);
}

void ThousandTons(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    c.Unclip();  // the weight brings its own grass and ground
    p.setPen(Qt::NoPen);
    if (c.Id == picThousandTonsFalling) {
        p.fillRect(r, kGrass);
        Weight(p, QRectF(r.left() + 1, r.top() + 19, r.width() - 2, r.height() - 20), c);
        return;
    }
    // Landed: the mage is flat beneath it, only the shoes show.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 180 - r.top()), kGrass);
    p.fillRect(QRectF(r.left(), 180, r.width(), r.bottom() + 1 - 180), kGroundBand);
    p.setBrush(C(140, 112, 88));
    p.drawEllipse(QPointF(r.center().x(), 232), r.width() / 2 - 2, 5);
    p.setPen(QPen(kBlack, 1.2));
    p.setBrush(C(40, 30, 24));
    p.drawPath(SmoothClosed({{r.left() + 4, 232}, {r.left() + 12, 226}, {r.left() + 20, 230}, {r.left() + 16, 234}}));
    p.drawPath(SmoothClosed({{r.right() - 4, 232}, {r.right() - 12, 226}, {r.right() - 20, 230}, {r.right() - 16, 234}}));
    Weight(p, QRectF(r.left() + 10, 196, r.width() - 20, 38), c);
    p.setPen(QPen(Sand, 1.4));
    p.drawLine(QPointF(r.left() + 2, 222), QPointF(r.left() + 8, 216));
    p.drawLine(QPointF(r.right() - 2, 222), QPointF(r.right() - 8, 216));
}

}  // namespace

void PaintGround(Studio& studio)
{
    for (int id : {picSandyStorm1ByPlayer, picSandyStorm2ByPlayer, picSandyStorm1ByOpponent, picSandyStorm2ByOpponent})
        PaintEffectFrame(studio, id, SandyStorm);
    for (int id : {picPebbleRain1ByPlayer, picPebbleRain2ByPlayer, picPebbleRain1ByOpponent, picPebbleRain2ByOpponent})
        PaintEffectFrame(studio, id, PebbleRain);
    for (int id : {picFlyingBrick1ByPlayer, picFlyingBrick2ByPlayer, picFlyingBrick3ByPlayer, picFlyingBrick1ByOpponent,
                   picFlyingBrick2ByOpponent, picFlyingBrick3ByOpponent})
        PaintEffectFrame(studio, id, FlyingBrick);
    for (int id : {picRollingRocks1, picRollingRocks2ByPlayer, picRollingRocks3ByPlayer, picRollingRocks2ByOpponent,
                   picRollingRocks3ByOpponent})
        PaintEffectFrame(studio, id, RollingRocks);
    for (int id : {picEarthshaker1ByPlayer, picEarthshaker2ByPlayer, picEarthshaker1ByOpponent,
                   picEarthshaker2ByOpponent})
        PaintEffectFrame(studio, id, Earthshaker);
    for (int id : {picThousandTonsFalling, picThousandTonsLanded})
        PaintEffectFrame(studio, id, ThousandTons);
}
