// Water: drizzle from a small cloud, big drops, a bucket tipped over the
// mage, a little wave, a shark, and the flood that washes the mage away.
// Painted in the hit mage's frame (effects.h): the spell comes from the
// right, where x grows.

#include "effects.h"
#include "families.h"
#include "studio.h"

#include <cmath>

namespace {

using namespace Fx;

void RainCloud(QPainter& p, QRectF box, unsigned seed, const QColor& body, const QColor& shade)
{
    Dice dice(seed);
    const QPainterPath cloud = CloudShape(box, 4, dice);
    p.setPen(QPen(shade, 1.2));
    p.setBrush(body);
    p.drawPath(cloud);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(box.left() + 4, box.bottom() - 3, box.width() - 8, 2));
}

void Drop(QPainter& p, QPointF tip, double size)
{
    // A falling drop: round below, pointed above.
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.9, size * 1.1), tip + QPointF(size * 0.7, size * 2.0), tip + QPointF(0, size * 2.0));
    drop.cubicTo(tip + QPointF(-size * 0.7, size * 2.0), tip + QPointF(-size * 0.9, size * 1.1), tip);
    p.setPen(QPen(WaterDeep, 1));
    p.setBrush(Water);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(Foam);
    p.drawEllipse(tip + QPointF(-size * 0.25, size * 1.3), size * 0.18, size * 0.3);
}

// "Drizzle": a grey little cloud stops over the mage's hat and rains on it.
void Drizzle(FrameCanvas& c)
{
    QPainter& p = c.P;
    const bool second = c.Id == picDrizzle2ByPlayer || c.Id == picDrizzle2ByOpponent;
    RainCloud(p, QRectF(31, 2, 38, 18), 45, CloudGrey, CloudDark);
    p.setPen(QPen(WaterLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    Dice dice(second ? 146 : 145);
    for (int i = 0; i < 10; ++i) {
        const double x = 34 + i * 3.4 + dice.Range(-1, 1);
        const double y = 22 + dice.Range(0, 20) + (second ? 6 : 0);
        p.drawLine(QPointF(x, y), QPointF(x - 1.2, y + 5));
    }
    p.setPen(QPen(Water, 1.2));
    for (int i = 0; i < 4; ++i)
        p.drawPoint(QPointF(38 + i * 9 + (second ? 4 : 0), 51));
}

// "Small Drops": big drops slant in from the front onto the mage.
void SmallDrops(FrameCanvas& c)
{
    QPainter& p = c.P;
    const bool second = c.Id == picSmallDrops2ByPlayer || c.Id == picSmallDrops2ByOpponent;
    Dice dice(second ? 150 : 149);
    for (int i = 0; i < 8; ++i) {
        const QPointF tip(dice.Range(73, 101), dice.Range(26, 88) + (second ? 6 : 0));
        Drop(p, tip, dice.Range(2.5, 4));
    }
    // Splashes where they hit the hat and the shoulders.
    p.setPen(QPen(WaterLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF splash = second ? QPointF(74, 56) : QPointF(76, 98);
    for (int i = -2; i <= 2; ++i)
        p.drawLine(splash, splash + QPointF(i * 2.5, -4 + std::abs(i)));
}

// "Bucket Accident": a bucket appears over the mage, tips, and empties.
void Bucket(QPainter& p, QPointF pivot, double angle)
{
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(QPen(EarthDark, 1.4));
    p.setBrush(C(168, 112, 60));
    p.drawPath(Polygon({{-11, -10}, {11, -10}, {8, 10}, {-8, 10}}));
    p.setPen(QPen(StoneDark, 1.6));
    p.drawLine(QPointF(-10.5, -5), QPointF(10.5, -5));
    p.drawLine(QPointF(-9, 5), QPointF(9, 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-11, -20, 22, 20), 0, 180 * 16);  // the handle
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    p.drawRect(QRectF(-10, -10, 20, 2.5));
    p.restore();
}

void BucketAccident(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picBucketAccident1ByPlayer || c.Id == picBucketAccident1ByOpponent) {
        Bucket(p, {90, 19}, 0);
        p.setPen(QPen(CloudGrey, 1));
        p.drawLine(QPointF(80, 32), QPointF(84, 29));  // a little shake
        p.drawLine(QPointF(100, 32), QPointF(96, 29));
        return;
    }
    if (c.Id == picBucketAccident2ByPlayer || c.Id == picBucketAccident2ByOpponent) {
        Bucket(p, {88, 22}, -60);
        p.setPen(Qt::NoPen);
        p.setBrush(Water);
        p.drawPath(SmoothClosed({{78, 16}, {72, 24}, {70, 40}, {72, 54}, {78, 54}, {78, 36}, {82, 24}}));
        p.setBrush(WaterLight);
        p.drawPath(SmoothClosed({{77, 20}, {74, 32}, {74, 50}, {76, 50}, {77, 32}}));
        return;
    }
    // The bucket upside down; the water runs all over the mage.
    p.setPen(Qt::NoPen);
    const QImage wet = Tinted(c.Figure(), Water, 0.45);
    p.drawImage(0, 0, wet);
    p.setBrush(Water);
    p.drawPath(SmoothClosed({{60, 28}, {48, 44}, {36, 60}, {30, 90}, {32, 130}, {30, 170}, {40, 176}, {44, 130},
                             {50, 96}, {64, 70}, {80, 64}, {86, 90}, {84, 140}, {90, 176}, {98, 172}, {96, 120},
                             {94, 70}, {88, 40}, {80, 28}}));
    p.setBrush(WaterLight);
    p.drawPath(SmoothClosed({{62, 34}, {52, 50}, {40, 74}, {38, 120}, {42, 120}, {48, 80}, {62, 58}, {76, 50},
                             {84, 70}, {88, 110}, {92, 110}, {90, 60}, {80, 36}}));
    Bucket(p, {70, 20}, 180);
    p.setBrush(Foam);
    for (const QPointF d : {QPointF(26, 100), QPointF(100, 120), QPointF(24, 150), QPointF(102, 160)})
        p.drawEllipse(d, 2, 2.5);
}

// A wave of given crest height and crest place, running in from the front
// (from the right) over the ground; its body thins to nothing at the tail so
// that it meets the ground it runs on.
QPainterPath WaveShape(double crestX, double crestTop, double ground, double tailX)
{
    QPainterPath w;
    w.moveTo(crestX - 20, ground);
    w.cubicTo(QPointF(crestX - 22, ground - 10), QPointF(crestX - 26, crestTop + 6), QPointF(crestX - 14, crestTop));
    w.cubicTo(QPointF(crestX - 4, crestTop - 6), QPointF(crestX + 14, crestTop), QPointF(crestX + 18, crestTop + 12));
    w.cubicTo(QPointF(crestX + 26, ground - (ground - crestTop) * 0.4), QPointF(tailX - 20, ground - 3),
              QPointF(tailX, ground));
    w.closeSubpath();
    return w;
}

void PaintWave(QPainter& p, double crestX, double crestTop, double ground, double tailX)
{
    const QPainterPath body = WaveShape(crestX, crestTop, ground, tailX);
    p.setPen(Qt::NoPen);
    p.setBrush(WaterDeep);
    p.drawPath(body);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.setBrush(Water);
    p.drawPath(body.translated(6, 4));
    p.setBrush(WaterLight);
    p.drawPath(WaveShape(crestX + 4, crestTop + 6, ground + 20, tailX).translated(10, 8));
    p.restore();
    // Foam on the crest, curling forward (towards the mage).
    p.setBrush(Foam);
    p.drawPath(SmoothClosed({{crestX - 22, crestTop + 10}, {crestX - 14, crestTop - 1}, {crestX, crestTop - 3},
                             {crestX + 12, crestTop + 2}, {crestX, crestTop + 3}, {crestX - 14, crestTop + 6}}));
    p.drawEllipse(QPointF(crestX - 24, crestTop + 14), 2.5, 2.5);
    p.drawEllipse(QPointF(crestX - 28, crestTop + 22), 1.6, 1.6);
}

// "Little Wave": it comes in, grows and breaks over the mage.
void LittleWave(FrameCanvas& c)
{
    QPainter& p = c.P;
    const int stage = c.Id - (c.Target == Side::Opponent ? picLittleWave1ByPlayer : picLittleWave1ByOpponent);  // 0..3
    const double ground = 238;
    if (stage == 0) {
        PaintWave(p, 120, 206, ground, 147);
    } else if (stage == 1) {
        PaintWave(p, 100, 170, ground, 147);
    } else {
        // The wave breaks over the mage, who shows through the water; its
        // crest curls forward over the hat.
        const double top = stage == 2 ? 88 : 74;
        const QPainterPath body = SmoothClosed({{146, 236}, {128, 212}, {112, 170}, {104, 130}, {96, top + 14},
                                                {80, top}, {56, top - 2}, {36, top + 8}, {24, top + 24},
                                                {30, top + 34}, {40, top + 24}, {48, top + 30}, {40, top + 60},
                                                {28, 150}, {16, 236}});
        p.save();
        p.setClipPath(body, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(WaterDeep);
        p.drawPath(body);
        p.setOpacity(0.5);
        p.drawImage(0, 0, Tinted(c.Figure(), Water, 0.5));
        p.setOpacity(1.0);
        p.setBrush(Water);
        p.drawPath(SmoothClosed({{130, 236}, {110, 180}, {98, 130}, {84, top + 24}, {64, top + 22}, {56, top + 50},
                                 {48, 236}}));
        p.setBrush(WaterLight);
        p.drawPath(SmoothClosed({{116, 236}, {100, 184}, {90, 140}, {82, top + 44}, {74, 150}, {80, 236}}));
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(Foam);
        p.drawPath(SmoothClosed({{96, top + 16}, {80, top + 4}, {56, top + 2}, {38, top + 10}, {28, top + 24},
                                 {34, top + 28}, {44, top + 18}, {58, top + 10}, {78, top + 12}}));
        p.drawPath(SmoothClosed({{146, 236}, {120, 226}, {90, 232}, {60, 226}, {30, 232}, {16, 236}}));
        Dice dice(60 + stage);
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(QPointF(dice.Range(12, 40), dice.Range(top + 30, top + 90)), 2, 2);
    }
}

// "Shark Attack": the mage stands in water, a fin circles, the shark bites.
QPainterPath Pool() { return Ellipse({72, 210}, 68, 26); }

void PaintPool(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QPainterPath pool = Pool();
    p.save();
    p.setClipPath(pool, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(WaterDeep);
    p.drawPath(pool);
    p.setBrush(Water);
    p.drawEllipse(QPointF(72, 214), 60, 18);
    // The mage's legs under the surface.
    p.setOpacity(0.6);
    p.drawImage(0, 0, Tinted(c.Figure(), WaterDeep, 0.6));
    p.setOpacity(1.0);
    p.restore();
    // The mage above the water line.
    p.save();
    p.setClipRect(QRectF(0, 0, 150, 192), Qt::IntersectClip);
    p.drawImage(0, 0, c.Figure());
    p.restore();
    p.setPen(QPen(Foam, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(20, 186, 104, 12), 200 * 16, 140 * 16);
}

void Fin(QPainter& p, QPointF base, bool pointingBack)
{
    const double d = pointingBack ? -1 : 1;
    p.setPen(QPen(StoneDark, 1.2));
    p.setBrush(Stone);
    p.drawPath(Polygon({base + QPointF(-10 * d, 0), base + QPointF(4 * d, -22), base + QPointF(10 * d, 0)}));
    p.setPen(QPen(Foam, 1.4));
    p.drawLine(base + QPointF(-14, 1), base + QPointF(14, 1));
}

void SharkAttack(FrameCanvas& c)
{
    QPainter& p = c.P;
    PaintPool(c);
    const int id = c.Id;
    if (id == picSharkAttack1ByPlayer || id == picSharkAttack1ByOpponent) {
        Fin(p, {116, 214}, true);
        return;
    }
    if (id == picSharkAttack2ByPlayer || id == picSharkAttack2ByOpponent) {
        Fin(p, {28, 222}, false);
        return;
    }
    // The shark leaps from the water and bites the mage's robe.
    p.setPen(QPen(StoneDark, 1.4));
    p.setBrush(Stone);
    const QPainterPath shark = SmoothClosed({{148, 206}, {128, 178}, {100, 160}, {76, 150}, {62, 156}, {70, 168},
                                             {64, 182}, {80, 184}, {104, 196}, {122, 214}});
    p.drawPath(shark);
    p.setBrush(StoneLight);
    p.drawPath(SmoothClosed({{70, 168}, {64, 182}, {80, 184}, {104, 196}, {90, 178}}));
    // Jaws and teeth.
    p.setBrush(C(150, 20, 40));
    p.drawPath(Polygon({{62, 157}, {84, 166}, {66, 180}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    for (int i = 0; i < 4; ++i) {
        p.drawPath(Polygon({{64.0 + i * 5, 158.0 + i * 2}, {67.0 + i * 5, 159.5 + i * 2}, {66.0 + i * 4, 164.0 + i * 2}}));
        p.drawPath(Polygon({{66.0 + i * 4, 179.0 - i * 3}, {69.0 + i * 4, 178.0 - i * 3}, {68.0 + i * 4, 173.0 - i * 3}}));
    }
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(90, 160), 2.2, 2.2);
    p.setPen(QPen(StoneDark, 1.4));
    p.setBrush(Stone);
    p.drawPath(Polygon({{112, 168}, {118, 140}, {126, 176}}));
    p.setPen(Qt::NoPen);
    p.setBrush(Foam);
    for (const QPointF d : {QPointF(130, 196), QPointF(138, 186), QPointF(120, 204), QPointF(56, 176)})
        p.drawEllipse(d, 3, 3);
}

// "The Flood": a wall of water comes down over the mage, then runs off,
// leaving only a puddle and the mage's hat: the grass painted over where the
// mage stood shows that the flood has taken the mage along.
void Flood(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picFlood1ByPlayer || c.Id == picFlood1ByOpponent) {
        const QPainterPath water = SmoothClosed({{6, 238}, {4, 160}, {8, 90}, {20, 40}, {44, 12}, {80, 6}, {116, 10},
                                                 {140, 30}, {146, 70}, {138, 90}, {146, 140}, {145, 238}});
        p.setPen(Qt::NoPen);
        p.setBrush(WaterDeep);
        p.drawPath(water);
        p.save();
        p.setClipPath(water, Qt::IntersectClip);
        // The mage tumbles in the water.
        p.setOpacity(0.6);
        p.translate(70, 120);
        p.rotate(-24);
        p.translate(-64, -120);
        p.drawImage(0, 0, Tinted(c.Figure(), Water, 0.55));
        p.restore();
        p.setBrush(Water);
        p.drawPath(SmoothClosed({{20, 60}, {44, 26}, {80, 18}, {116, 22}, {132, 44}, {110, 40}, {80, 34}, {50, 46}}));
        // The breaking crest.
        p.setBrush(Foam);
        p.drawPath(SmoothClosed({{12, 66}, {30, 28}, {64, 10}, {104, 8}, {136, 26}, {142, 52}, {128, 36}, {100, 22},
                                 {66, 24}, {36, 42}}));
        p.setBrush(WaterLight);
        Dice dice(73);
        for (int i = 0; i < 10; ++i)
            p.drawEllipse(QPointF(dice.Range(16, 134), dice.Range(80, 230)), dice.Range(2, 5), dice.Range(1.5, 3));
        p.setBrush(Foam);
        p.drawPath(SmoothClosed({{6, 238}, {10, 226}, {40, 222}, {80, 226}, {120, 222}, {145, 230}, {145, 238}}));
        return;
    }
    // The flood has passed: the ground where the mage stood, wet, with a
    // puddle and the hat floating off. The grass painted over the rest
    // follows, so the frame is ground to its edges.
    c.Unclip();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 180, 150, 61), kGroundBand);
    p.setBrush(C(140, 112, 88));
    p.drawEllipse(QPointF(72, 214), 64, 20);
    p.setBrush(Water);
    p.drawEllipse(QPointF(70, 216), 56, 15);
    p.setBrush(WaterLight);
    p.drawEllipse(QPointF(56, 212), 22, 5);
    p.setPen(QPen(Foam, 1.2));
    p.drawLine(QPointF(96, 222), QPointF(116, 222));
    p.drawLine(QPointF(30, 220), QPointF(44, 220));
    // The hat, upside down in the puddle.
    p.save();
    p.translate(34, 212);
    p.rotate(80);
    p.scale(0.7, 0.7);
    p.translate(-56, -62);
    p.drawImage(0, 0, c.Hat());
    p.restore();
}

}  // namespace

void PaintWater(Studio& studio)
{
    for (int id : {picDrizzle1ByPlayer, picDrizzle2ByPlayer, picDrizzle1ByOpponent, picDrizzle2ByOpponent})
        PaintEffectFrame(studio, id, Drizzle);
    for (int id : {picSmallDrops1ByPlayer, picSmallDrops2ByPlayer, picSmallDrops1ByOpponent, picSmallDrops2ByOpponent})
        PaintEffectFrame(studio, id, SmallDrops);
    for (int id : {picBucketAccident1ByPlayer, picBucketAccident2ByPlayer, picBucketAccident3ByPlayer,
                   picBucketAccident1ByOpponent, picBucketAccident2ByOpponent, picBucketAccident3ByOpponent})
        PaintEffectFrame(studio, id, BucketAccident);
    for (int id : {picLittleWave1ByPlayer, picLittleWave2ByPlayer, picLittleWave3ByPlayer, picLittleWave4ByPlayer,
                   picLittleWave1ByOpponent, picLittleWave2ByOpponent, picLittleWave3ByOpponent,
                   picLittleWave4ByOpponent})
        PaintEffectFrame(studio, id, LittleWave);
    for (int id : {picSharkAttack1ByPlayer, picSharkAttack2ByPlayer, picSharkAttack3ByPlayer, picSharkAttack1ByOpponent,
                   picSharkAttack2ByOpponent, picSharkAttack3ByOpponent})
        PaintEffectFrame(studio, id, SharkAttack);
    for (int id : {picFlood1ByPlayer, picFlood2ByPlayer, picFlood1ByOpponent, picFlood2ByOpponent})
        PaintEffectFrame(studio, id, Flood);
}
