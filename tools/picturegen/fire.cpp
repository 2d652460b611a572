// Fire: a candle on the hat, a flying flame, the ground on fire, a storm of
// fire, the mage as a living torch, and a volcano. Painted in the hit mage's
// frame (effects.h): the spell comes from the right, where x grows.

#include "effects.h"
#include "families.h"
#include "studio.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace Fx;

// "Candlelight": a candle stuck on the front of the hat, burning.
void Candle(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    c.Unclip();  // the wax stands the whole width of the frame
    p.setPen(Qt::NoPen);
    // Everything the two mages' hats differ in lies where the wax stands.
    p.setBrush(C(250, 240, 214));
    p.drawPath(c.Differs);
    p.drawRect(QRectF(r.left(), r.top() + 12, r.width(), r.height() - 12));
    p.setBrush(C(214, 196, 160));
    p.drawRect(QRectF(r.left(), r.top() + 12, 1, r.height() - 12));
    p.setBrush(C(250, 240, 214));
    p.drawRect(QRectF(r.left() + 1, r.top() + 11, 2, 2));  // a drip
    // The wick and its flame, set pixel by pixel: at four pixels wide a
    // smoothed flame melts into the grass, a hand-set one stays bright.
    // R red, O orange, Y yellow, W white-hot, K the wick, '.' what lies beneath.
    static const char* const kFlame[] = {
        "....",  // the top row stays grass, like the rest of the hat's surroundings
        ".R..",
        ".OR.",
        ".YO.",
        "RYOR",
        "OYYO",
        "OWYO",
        "OWWO",
        "RYYR",
        ".OO.",
        ".KR.",
        ".K..",
    };
    p.save();
    p.resetTransform();  // the pattern is set in the picture's own pixels
    const QPoint at = c.ScreenPlace.topLeft();
    for (int y = 0; y < static_cast<int>(std::size(kFlame)); ++y) {
        for (int x = 0; x < 4 && x < c.ScreenPlace.width(); ++x) {
            QColor colour;
            switch (kFlame[y][x]) {
            case 'R': colour = FireRed; break;
            case 'O': colour = FireOrange; break;
            case 'Y': colour = FireYellow; break;
            case 'W': colour = FireWhite; break;
            case 'K': colour = kBlack; break;
            default: continue;
            }
            p.fillRect(QRect(at.x() + x, at.y() + y, 1, 1), colour);
        }
    }
    p.restore();
}

// "Flying Flame": a fireball with a tail, flying at the face; the tail it
// leaves on its way stays until the turn ends.
void FlyingFlame(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QRectF r = c.Place;
    const double y = r.center().y();
    c.Unclip();  // the ball is as tall as the frame
    p.setPen(Qt::NoPen);
    // The ball's head covers the whole height of the frame where the face
    // lies at its last place.
    p.setBrush(FireRed);
    p.drawPath(c.Differs);
    p.drawRoundedRect(QRectF(r.left(), r.top(), 16, r.height()), 3, 3);
    p.setBrush(FireOrange);
    p.drawPath(Polygon({{r.left() + 10, r.top() + 1.5}, {r.right() - 2, y - 0.5}, {r.right() - 2, y + 0.5},
                        {r.left() + 10, r.bottom() - 1.5}}));
    p.drawEllipse(QPointF(r.left() + 8, y), 7, 3);
    p.setBrush(FireYellow);
    p.drawPath(Polygon({{r.left() + 8, y - 1.4}, {r.left() + 30, y}, {r.left() + 8, y + 1.4}}));
    p.drawEllipse(QPointF(r.left() + 6, y), 4.5, 2);
    p.setBrush(FireWhite);
    p.drawEllipse(QPointF(r.left() + 5, y), 2, 1);
    // Sparks in the tail.
    p.setBrush(FireYellow);
    p.drawRect(QRectF(r.left() + 34, r.top() + 1, 2, 1));
    p.drawRect(QRectF(r.left() + 40, r.bottom() - 2, 2, 1));
}

// The flame bursts on the mage's face.
void FlameHits(FrameCanvas& c)
{
    QPainter& p = c.P;
    const QPointF at(80, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(FireRed);
    p.drawPath(Star(at, 12, 6.5, -80));
    p.setBrush(FireOrange);
    p.drawPath(Star(at, 9.5, 5, -62));
    p.setBrush(FireYellow);
    p.drawEllipse(at, 5, 4.5);
    p.setBrush(FireWhite);
    p.drawEllipse(at, 2.4, 2.2);
    p.setBrush(Smoke);
    p.drawEllipse(at + QPointF(-4, -11), 3, 2.5);
}

// "Burning Ground": flames spring up round the mage's feet. Two shapes
// flicker in turn; the top row stays as it was, so the taller frame leaves
// nothing behind when the lower one follows.
void BurningGround(FrameCanvas& c)
{
    QPainter& p = c.P;
    const bool second = c.Id == picBurningGround2ByOpponent || c.Id == picBurningGround2ByPlayer;
    // Scorched ground.
    p.setPen(Qt::NoPen);
    p.setBrush(C(96, 64, 44));
    p.drawEllipse(QPointF(62, 235), 50, 5);
    PaintFlames(p, {16, 238}, {108, 238}, second ? 52 : 60, 9, second ? 24 : 22);
    PaintFlames(p, {26, 238}, {98, 238}, second ? 30 : 26, 6, second ? 34 : 32, 0.8);
}

// Flames all over the mage down to a given row: tongues rise from points
// inside its outline, in three layers (red, orange, yellow), so the mage
// shows between them; seed varies the shapes from frame to frame.
void FlamesOverMage(FrameCanvas& c, double lowestRow, unsigned seed, int tongues)
{
    QPainter& p = c.P;
    const auto rows = SilhouetteRows(c.Figure(Pose::Casting));
    const QRectF inside = c.Place.adjusted(4, 4, -4, -4);
    Dice dice(seed);
    struct Tongue { QPointF Base; double Width, Height, Lean; };
    std::vector<Tongue> all;
    for (int i = 0; i < tongues * 4 && static_cast<int>(all.size()) < tongues; ++i) {
        const double y = dice.Range(std::max(inside.top() + 30, 24.0), std::min(lowestRow, inside.bottom() - 2));
        const RowSpan& span = rows[static_cast<std::size_t>(y)];
        if (span.Empty())
            continue;
        // Only the body, not the wand held out in front.
        const double right = std::min(span.Right, 92.0);
        if (right <= span.Left)
            continue;
        const double x = dice.Range(span.Left, right);
        const double h = dice.Range(22, 42);
        const double w = dice.Range(10, 17);
        if (x - w / 2 < inside.left() || x + w / 2 > inside.right() || y - h < inside.top())
            continue;
        all.push_back({{x, y}, w, h, dice.Range(-0.2, 0.2)});
    }
    std::sort(all.begin(), all.end(), [](const Tongue& a, const Tongue& b) { return a.Base.y() < b.Base.y(); });
    p.setPen(Qt::NoPen);
    const QColor layers[] = {FireRed, FireOrange, FireYellow};
    const double scales[] = {1.0, 0.7, 0.4};
    for (int layer = 0; layer < 3; ++layer) {
        p.setBrush(layers[layer]);
        for (const auto& t : all)
            p.drawPath(FlameTongue(t.Base, t.Width * scales[layer], t.Height * scales[layer], t.Lean));
    }
}

void LivingTorch(FrameCanvas& c)
{
    const bool second = c.Id == picLivingTorch2ByPlayer || c.Id == picLivingTorch2ByOpponent;
    FlamesOverMage(c, 236, second ? 51 : 50, 34);
}

// The end of "Living Torch" and "Fire Storm": the mage burnt black, smoking.
void Burnt(FrameCanvas& c)
{
    QPainter& p = c.P;
    // It covers everything the fire left before it.
    c.Unclip();
    c.RestoreScene();
    p.save();
    p.setClipRect(c.Place.adjusted(0, 0, -1, 0), Qt::IntersectClip);
    p.drawImage(0, 0, Charred(c.Figure()));
    p.restore();
    p.setPen(Qt::NoPen);
    // The eyes blink in the soot.
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(66, 73), 2.2, 2.2);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(66.6, 73), 1, 1);
    // Smoke rises off the hat; embers glow on the robe.
    p.setBrush(SmokeLight);
    p.drawEllipse(QPointF(54, 16), 6, 5);
    p.drawEllipse(QPointF(62, 9), 4, 3.5);
    p.drawEllipse(QPointF(24, 40), 5, 4);
    p.drawEllipse(QPointF(18, 30), 3.5, 3);
    p.setBrush(FireOrange);
    for (const QPointF e : {QPointF(48, 170), QPointF(70, 200), QPointF(40, 214), QPointF(60, 130)})
        p.drawEllipse(e, 1.6, 1.3);
}

// "Fire Storm": fire rains down on the mage and spreads downwards.
void FireStorm(FrameCanvas& c)
{
    QPainter& p = c.P;
    const int stage = c.Id == picFireStorm1ByPlayer || c.Id == picFireStorm1ByOpponent   ? 1
                      : c.Id == picFireStorm2ByPlayer || c.Id == picFireStorm2ByOpponent ? 2
                                                                                         : 3;
    const QRectF r = c.Place;
    FlamesOverMage(c, stage == 1 ? 62 : stage == 2 ? 104 : 176, 60 + static_cast<unsigned>(stage), 6 + 8 * stage);
    // Burning drops slanting down out of the storm.
    Dice dice(70 + stage);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5 + 3 * stage; ++i) {
        const QPointF at(dice.Range(r.left() + 8, r.right() - 10), dice.Range(r.top() + 6, r.bottom() - 14));
        p.setBrush(FireRed);
        p.drawPath(Polygon({at + QPointF(-2, 0), at + QPointF(6, -9), at + QPointF(2, 1)}));
        p.setBrush(FireYellow);
        p.drawEllipse(at, 2, 2);
    }
}

// "Volcano": the ground splits in front of the mage, a cone rises and
// erupts, and the lava buries the mage and cools to black rock.
const QPointF kCrater(112, 166);
void VolcanoCone(QPainter& p)
{
    p.setPen(QPen(EarthDark, 1.4));
    p.setBrush(Earth);
    p.drawPath(SmoothClosed({{66, 238}, {84, 206}, {100, 176}, {106, 166}, {118, 166}, {128, 180}, {142, 210},
                             {149, 226}, {149, 238}}));
    p.setPen(Qt::NoPen);
    p.setBrush(EarthDark);
    p.drawPath(Polygon({{106, 170}, {96, 200}, {90, 238}, {78, 238}, {92, 200}}));
    p.setBrush(FireRed);
    p.drawEllipse(kCrater, 7, 2.5);
}

// The lava shooting up from the crater.
void LavaColumn(QPainter& p)
{
    p.setBrush(FireRed);
    p.drawPath(SmoothClosed({{104, 168}, {96, 110}, {92, 60}, {100, 30}, {112, 20}, {124, 32}, {128, 70},
                             {122, 120}, {120, 168}}));
    p.setBrush(FireOrange);
    p.drawPath(SmoothClosed({{108, 168}, {104, 110}, {104, 60}, {112, 34}, {118, 60}, {118, 120}, {116, 168}}));
    p.setBrush(FireYellow);
    p.drawPath(SmoothClosed({{110, 166}, {110, 110}, {112, 70}, {114, 110}, {114, 166}}));
}

void Volcano(FrameCanvas& c)
{
    QPainter& p = c.P;
    p.setPen(Qt::NoPen);
    if (c.Id == picVolcano1ByPlayer || c.Id == picVolcano1ByOpponent) {
        // The ground cracks and heaves before the mage's feet.
        p.setBrush(Earth);
        p.drawPath(SmoothClosed({{70, 238}, {88, 214}, {104, 204}, {116, 212}, {114, 238}}));
        p.setPen(QPen(FireRed, 2.2));
        p.drawPolyline(QPolygonF({{40, 236}, {56, 228}, {70, 232}, {86, 222}, {100, 214}}));
        p.setPen(QPen(FireYellow, 1));
        p.drawPolyline(QPolygonF({{56, 228}, {70, 232}, {86, 222}}));
        p.setPen(Qt::NoPen);
        p.setBrush(SmokeLight);
        p.drawEllipse(QPointF(100, 196), 6, 5);
        p.drawEllipse(QPointF(92, 190), 4, 3.5);
        return;
    }
    if (c.Id == picVolcano2ByPlayer || c.Id == picVolcano2ByOpponent) {
        // The eruption: lava shoots high and rains on the mage.
        VolcanoCone(p);
        LavaColumn(p);
        // Bombs of lava in flight and falling on the hat.
        Dice dice(38);
        for (int i = 0; i < 12; ++i) {
            const QPointF at(dice.Range(24, 140), dice.Range(12, 120));
            p.setBrush(FireRed);
            p.drawEllipse(at, 4, 4);
            p.setBrush(FireYellow);
            p.drawEllipse(at + QPointF(-1, -1), 1.8, 1.8);
        }
        p.setBrush(Smoke);
        p.drawEllipse(QPointF(120, 16), 14, 10);
        p.drawEllipse(QPointF(136, 26), 10, 9);
        p.setBrush(SmokeLight);
        p.drawEllipse(QPointF(114, 10), 8, 6);
        return;
    }
    if (c.Id == picVolcano3ByPlayer || c.Id == picVolcano3ByOpponent) {
        // The lava arcs over from the crater and pours down over the mage,
        // while the column still spouts (its top, above this frame, stays
        // from the eruption before; it must not hang there cut off).
        VolcanoCone(p);
        LavaColumn(p);
        const QPainterPath stream = SmoothClosed({{104, 168}, {98, 120}, {86, 76}, {66, 58}, {48, 62}, {40, 80},
                                                  {36, 120}, {30, 180}, {24, 236}, {48, 236}, {50, 190}, {56, 130},
                                                  {64, 92}, {78, 86}, {90, 120}, {96, 168}});
        p.setBrush(FireRed);
        p.drawPath(stream);
        p.setBrush(FireOrange);
        p.drawPath(SmoothClosed({{100, 160}, {92, 116}, {80, 82}, {64, 66}, {50, 70}, {44, 90}, {40, 140},
                                 {34, 232}, {42, 232}, {46, 150}, {52, 100}, {66, 80}, {84, 100}, {94, 150}}));
        p.setBrush(FireYellow);
        p.drawPath(SmoothClosed({{96, 150}, {86, 108}, {74, 88}, {80, 112}, {90, 150}}));
        p.drawPath(SmoothClosed({{44, 110}, {40, 170}, {38, 220}, {42, 170}, {46, 120}}));
        // A pool of lava round the feet.
        p.setBrush(FireRed);
        p.drawEllipse(QPointF(56, 234), 44, 5);
        p.setBrush(FireOrange);
        p.drawEllipse(QPointF(52, 234), 30, 3);
        p.setBrush(SmokeLight);
        p.drawEllipse(QPointF(56, 54), 7, 5);
        p.drawEllipse(QPointF(44, 50), 5, 4);
        return;
    }
    // The lava cools to black rock over the mage's body, cracked and glowing.
    p.save();
    p.setClipRect(c.Place.adjusted(3, 3, -3, -3), Qt::IntersectClip);
    p.drawImage(0, 0, Charred(c.Figure()));
    p.restore();
    p.setPen(QPen(FireOrange, 1.6));
    p.drawPolyline(QPolygonF({{50, 122}, {58, 140}, {54, 160}, {66, 186}, {62, 208}}));
    p.drawPolyline(QPolygonF({{80, 130}, {74, 150}, {78, 176}}));
    p.drawPolyline(QPolygonF({{40, 170}, {46, 190}, {42, 206}}));
    p.setPen(QPen(FireYellow, 1));
    p.drawPolyline(QPolygonF({{58, 140}, {54, 160}}));
    p.setPen(Qt::NoPen);
    p.setBrush(SmokeLight);
    p.drawEllipse(QPointF(66, 124), 5, 4);
    p.drawEllipse(QPointF(44, 140), 4, 3);
}

}  // namespace

void PaintFire(Studio& studio)
{
    PaintEffectFrame(studio, picCandlelight, Candle);
    for (int id : {picFlyingFlameByOpponent, picFlyingFlameByPlayer})
        PaintEffectFrame(studio, id, FlyingFlame);
    for (int id : {picFlyingFlameHitByOpponent, picFlyingFlameHitByPlayer})
        PaintEffectFrame(studio, id, FlameHits);
    for (int id : {picBurningGround1ByOpponent, picBurningGround1ByPlayer, picBurningGround2ByOpponent,
                   picBurningGround2ByPlayer})
        PaintEffectFrame(studio, id, BurningGround);
    for (int id : {picLivingTorch1ByPlayer, picLivingTorch2ByPlayer, picLivingTorch1ByOpponent,
                   picLivingTorch2ByOpponent})
        PaintEffectFrame(studio, id, LivingTorch);
    for (int id : {picBurntByPlayer, picBurntByOpponent})
        PaintEffectFrame(studio, id, Burnt);
    for (int id : {picFireStorm1ByPlayer, picFireStorm2ByPlayer, picFireStorm3ByPlayer, picFireStorm1ByOpponent,
                   picFireStorm2ByOpponent, picFireStorm3ByOpponent})
        PaintEffectFrame(studio, id, FireStorm);
    for (int id : {picVolcano1ByPlayer, picVolcano2ByPlayer, picVolcano3ByPlayer, picVolcano4ByPlayer,
                   picVolcano1ByOpponent, picVolcano2ByOpponent, picVolcano3ByOpponent, picVolcano4ByOpponent})
        PaintEffectFrame(studio, id, Volcano);
}
