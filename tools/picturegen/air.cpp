// Air: garlic breath, a furious fan that takes the hat, little and big
// lightning, a hurricane and a tornado. Painted in the hit mage's frame
// (effects.h): the spell comes from the right, where x grows.

#include "effects.h"
#include "families.h"
#include "studio.h"

#include <cmath>

namespace {

using namespace Fx;

const QColor kGarlic = C(196, 214, 90);
const QColor kGarlicDark = C(120, 150, 40);

// "Garlic Breath": a reeking cloud hangs before the mage's nose.
void GarlicBreath(FrameCanvas& c)
{
    QPainter& p = c.P;
    Dice dice(102);
    p.setPen(QPen(kGarlicDark, 1.2));
    p.setBrush(kGarlic);
    p.drawPath(CloudShape(QRectF(72, 58, 24, 22), 3, dice));
    p.setPen(Qt::NoPen);
    p.setBrush(kGarlic);
    p.drawEllipse(QPointF(74, 80), 3, 2.5);
    // Stink lines curl up.
    p.setPen(QPen(kGarlicDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double x = 76 + i * 7;
        p.drawPath(SmoothOpen({{x, 60}, {x - 2, 57}, {x + 1, 55}, {x - 1, 53}}));
    }
    // The mage's eyes water.
    p.setPen(Qt::NoPen);
    p.setBrush(WaterLight);
    p.drawEllipse(QPointF(64, 77), 1.2, 1.8);
}

// "Furious Fan": a gale blows the hat off and the beard back.
void WindLines(QPainter& p, QRectF area, int count, unsigned seed)
{
    Dice dice(seed);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double y = area.top() + (i + 0.5) * area.height() / count + dice.Range(-3, 3);
        const double x0 = area.left() + dice.Range(0, area.width() * 0.4);
        const double x1 = area.right() - dice.Range(0, area.width() * 0.2);
        p.setPen(QPen(i % 2 ? kWhite : Cloud, 1.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line;
        line.moveTo(x1, y);
        line.cubicTo(QPointF((x0 + x1) / 2, y + 3), QPointF(x0 + 10, y - 3), QPointF(x0, y + 1));
        p.drawPath(line);
        // A curl at the end.
        p.drawArc(QRectF(x0 - 4, y - 3, 6, 6), 90 * 16, 200 * 16);
    }
}

void FuriousFan(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    const bool gust = c.Id == picFuriousFan1ByPlayer || c.Id == picFuriousFan1ByOpponent;
    // The frame is painted anew: ground, the mage without the hat; only
    // where the hat was does it differ from what lies beneath.
    c.Unclip();
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    PaintFigureGround(p);
    p.drawImage(0, 0, c.Figure(Pose::Casting, false));
    // The hat tumbles away behind the mage.
    p.translate(gust ? 32 : 30, gust ? 42 : 62);
    p.rotate(gust ? -50 : -110);
    p.scale(0.7, 0.7);
    p.translate(-56, -34);
    p.drawImage(0, 0, c.Hat());
    p.restore();
    WindLines(p, QRectF(r.left() + 8, r.top() + 8, r.width() - 16, r.height() - 20), gust ? 7 : 5, gust ? 104 : 105);
}

// A dark little cloud, round enough to look the same from both sides.
void LittleCloud(QPainter& p, QRectF box)
{
    Dice dice(108);
    p.setPen(QPen(CloudDark, 1.2));
    p.setBrush(CloudGrey);
    p.drawPath(CloudShape(box, 3, dice));
}

// "Little Lightning": a small cloud, a spark, and a zap on the hat.
void LittleLightning(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picLittleLightning1) {
        LittleCloud(p, QRectF(c.Place.left() + 10, c.Place.top() + 3, 42, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(Lightning);
        p.drawPath(Star(QPointF(c.Place.center().x(), c.Place.top() + 27), 4, 1.6));
        return;
    }
    Dice dice(c.Id);
    LittleCloud(p, QRectF(85, 30, 42, 22));
    const bool second = c.Id == picLittleLightning2ByPlayer || c.Id == picLittleLightning2ByOpponent;
    const QPointF target = second ? QPointF(78, 66) : QPointF(66, 50);
    // Stroked rather than filled: a filled zig-zag this small thins to a
    // hair on its steep legs; a stroke keeps its width on every leg.
    QPolygonF zigzag;
    const QPointF from(104, 50);
    const QPointF d = target - from;
    const QPointF normal = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    for (int i = 0; i <= 4; ++i) {
        const double swing = (i == 0 || i == 4) ? 0.0 : (i % 2 ? 1.0 : -1.0) * dice.Range(3, 5);
        zigzag << from + d * (i / 4.0) + normal * swing;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(C(255, 170, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPolyline(zigzag);
    p.setPen(QPen(Lightning, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPolyline(zigzag);
    if (c.Id == picLittleLightning3ByPlayer || c.Id == picLittleLightning3ByOpponent) {
        // The zap: a flash on the hat, the mage's hair on end.
        p.setPen(Qt::NoPen);
        p.setBrush(Lightning);
        p.drawPath(Star(target, 9, 3.5));
        p.setPen(QPen(C(255, 200, 40), 1.4));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(44 + i * 3, 92 - i * 4), QPointF(40 + i * 3, 86 - i * 4));
    }
}

// "Big Lightning": a storm cloud, a great bolt, and a mage lit up inside out.
void StormCloud(QPainter& p)
{
    Dice dice(113);
    p.setPen(QPen(kBlack, 1.2));
    p.setBrush(CloudDark);
    p.drawPath(CloudShape(QRectF(18, 4, 114, 40), 6, dice));
    p.setPen(Qt::NoPen);
    p.setBrush(CloudGrey);
    p.drawEllipse(QPointF(54, 16), 14, 6);
    p.drawEllipse(QPointF(92, 14), 12, 5);
}

void BigLightning(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picBigLightning1ByPlayer || c.Id == picBigLightning1ByOpponent) {
        StormCloud(p);
        return;
    }
    Dice dice(c.Id);
    if (c.Id == picBigLightning2ByPlayer || c.Id == picBigLightning2ByOpponent) {
        // The bolt goes through the mage to the ground.
        p.drawImage(0, 0, Tinted(c.Figure(), C(255, 255, 200), 0.35));
        StormCloud(p);
        p.setPen(QPen(C(255, 200, 40), 1.4));
        p.setBrush(Lightning);
        p.drawPath(Bolt(QPointF(70, 38), QPointF(58, 232), 9, 10, dice));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(Bolt(QPointF(70, 40), QPointF(58, 228), 9, 3, dice));
        p.setBrush(Lightning);
        p.drawPath(Star({58, 232}, 10, 3.5));
        return;
    }
    // The mage, lit through, shows the bones; the cloud drifts off.
    p.drawImage(0, 0, Tinted(c.Figure(), C(255, 250, 150), 0.75));
    StormCloud(p);
    p.setPen(QPen(kBlack, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Body::HeadCentre, 9, 10);  // the skull
    p.drawLine(QPointF(60, 96), QPointF(60, 170));  // the spine
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(46, 104 + i * 9, 28, 10), 200 * 16, 140 * 16);  // ribs
    p.drawLine(QPointF(60, 170), QPointF(48, 226));
    p.drawLine(QPointF(60, 170), QPointF(76, 226));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(Body::HeadCentre + QPointF(4, -2), 2.5, 3);
    p.setBrush(Lightning);
    for (int i = 0; i < 6; ++i)
        p.drawPath(Star(QPointF(dice.Range(24, 100), dice.Range(60, 220)), 4, 1.5));
}

// "Hurricane": winds whirl round the mage's head and body, then leave it
// dizzy.
void Whirl(QPainter& p, QPointF centre, double rx, double ry, double turn, unsigned seed)
{
    Dice dice(seed);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const double k = 1.0 - i * 0.16;
        p.setPen(QPen(i % 2 ? Cloud : CloudGrey, 2.2, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(centre.x() - rx * k, centre.y() - ry * k + i * 3, 2 * rx * k, 2 * ry * k);
        p.drawArc(box, static_cast<int>((turn + i * 70) * 16), 250 * 16);
    }
    // Leaves caught in the wind.
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? C(90, 170, 40) : C(200, 150, 40));
        const double a = dice.Range(0, 6.283);
        p.drawEllipse(centre + QPointF(std::cos(a) * rx * 0.9, std::sin(a) * ry * 0.9), 2.5, 1.5);
    }
}

void Hurricane(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    if (c.Id == picHurricane1ByPlayer || c.Id == picHurricane1ByOpponent) {
        Whirl(p, {r.center().x(), 56}, r.width() / 2 - 4, 44, 0, 119);
        return;
    }
    if (c.Id == picHurricane2ByPlayer || c.Id == picHurricane2ByOpponent) {
        Whirl(p, {r.center().x(), 58}, r.width() / 2 - 4, 46, 120, 120);
        return;
    }
    // Dizzy: stars circle the head.
    p.setPen(QPen(C(255, 200, 40), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(48, 64), 22, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(FireYellow);
    for (const QPointF s : {QPointF(28, 64), QPointF(48, 58), QPointF(66, 66), QPointF(40, 70)})
        p.drawPath(Star(s, 4, 1.6));
}

// "Tornado": a funnel of wind sweeps in, takes the mage up, and spins it.
QPainterPath Funnel(QPointF bottom, double height, double topWidth)
{
    return Polygon({bottom + QPointF(-4, 0), bottom + QPointF(-topWidth / 2, -height),
                    bottom + QPointF(topWidth / 2, -height), bottom + QPointF(4, 0)});
}

void PaintFunnel(QPainter& p, QPointF bottom, double height, double topWidth, unsigned seed)
{
    const QPainterPath funnel = Funnel(bottom, height, topWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(CloudGrey);
    p.drawPath(funnel);
    p.save();
    p.setClipPath(funnel, Qt::IntersectClip);
    Dice dice(seed);
    for (int i = 0; i < 14; ++i) {
        const double t = i / 14.0;
        const double y = bottom.y() - height * t;
        const double w = 8 + (topWidth - 8) * t;
        p.setPen(QPen(i % 2 ? Cloud : CloudDark, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(bottom.x() - w / 2 + dice.Range(-3, 3), y - 3, w, 6), 180 * 16, 180 * 16);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Sand);
    p.drawEllipse(bottom + QPointF(0, -2), 14, 4);
}

void Tornado(FrameCanvas& c)
{
    QPainter& p = c.P;
    if (c.Id == picTornado1ByPlayer || c.Id == picTornado1ByOpponent) {
        PaintFunnel(p, {88, 232}, 166, 48, 125);
        return;
    }
    if (c.Id == picTornado2ByPlayer || c.Id == picTornado2ByOpponent) {
        // The funnel closes round the mage, who still stands in it.
        PaintFunnel(p, {64, 236}, 210, 116, 126);
        p.save();
        p.setClipPath(Funnel({64, 236}, 210, 116), Qt::IntersectClip);
        p.setOpacity(0.55);
        p.drawImage(0, 0, c.Figure());
        p.restore();
        return;
    }
    // Up and away: the mage spins head over heels high in the funnel, and
    // the ground where it stood is empty.
    c.RestoreScene();
    p.setPen(Qt::NoPen);
    PaintFigureGround(p, 127, 241);
    PaintFunnel(p, {64, 236}, 230, 118, 127);
    p.save();
    p.translate(64, 96);
    p.rotate(150);
    p.scale(0.62, 0.62);
    p.translate(-60, -120);
    p.drawImage(0, 0, c.Figure());
    p.restore();
    p.setBrush(Sand);
    p.drawEllipse(QPointF(64, 232), 20, 4);
}

}  // namespace

void PaintAir(Studio& studio)
{
    for (int id : {picGarlicBreathByPlayer, picGarlicBreathByOpponent})
        PaintEffectFrame(studio, id, GarlicBreath);
    for (int id : {picFuriousFan1ByPlayer, picFuriousFan2ByPlayer, picFuriousFan1ByOpponent, picFuriousFan2ByOpponent})
        PaintEffectFrame(studio, id, FuriousFan);
    for (int id : {picLittleLightning1, picLittleLightning2ByPlayer, picLittleLightning3ByPlayer,
                   picLittleLightning2ByOpponent, picLittleLightning3ByOpponent})
        PaintEffectFrame(studio, id, LittleLightning);
    for (int id : {picBigLightning1ByPlayer, picBigLightning2ByPlayer, picBigLightning3ByPlayer,
                   picBigLightning1ByOpponent, picBigLightning2ByOpponent, picBigLightning3ByOpponent})
        PaintEffectFrame(studio, id, BigLightning);
    for (int id : {picHurricane1ByPlayer, picHurricane2ByPlayer, picHurricane3ByPlayer, picHurricane1ByOpponent,
                   picHurricane2ByOpponent, picHurricane3ByOpponent})
        PaintEffectFrame(studio, id, Hurricane);
    for (int id : {picTornado1ByPlayer, picTornado2ByPlayer, picTornado3ByPlayer, picTornado1ByOpponent,
                   picTornado2ByOpponent, picTornado3ByOpponent})
        PaintEffectFrame(studio, id, Tornado);
}
