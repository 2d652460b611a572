// The town: a walled market town seen from a hill, its castle on the height
// behind, houses crowding round the market square, fields and a mill outside.
// It lies in the town screen's green, so the meadow runs out to its edges.

#include "art_kit.h"
#include "scenery.h"
#include "studio.h"

#include <algorithm>
#include <cmath>

namespace {

// Only these few colours, plus the shared ones from the art kit, are used, because Studio::Finish
// later reduces the whole picture to sixteen colours and only kGrass is held exact.
const QColor kStone = C(168, 166, 156);
const QColor kStoneDark = C(104, 102, 98);
const QColor kCream = C(238, 222, 182);
const QColor kTimber = C(110, 68, 38);
const QColor kRoof = C(196, 64, 40);
const QColor kRoofDark = C(130, 38, 26);
const QColor kTreeDark = C(0, 82, 24);
const QColor kTreeLight = C(86, 172, 60);
const QColor kWheat = C(222, 192, 84);
const QColor kWater = C(52, 112, 204);
const QColor kPath = C(196, 172, 128);
const QColor kInk = C(24, 20, 18);
const QColor kFlag = C(250, 210, 40);
const QColor kBlueCloth = C(44, 64, 170);

// The town wall is an ellipse in screen coordinates, where y grows downward, so angles from 0 to
// pi run along the near (lower) half and pi to 2*pi along the far (upper) half.
const QPointF kWallCentre(326, 196);
const double kWallRx = 236, kWallRy = 120;

// Angle to point on the wall ellipse: 0 gives (562, 196), pi/2 gives (326, 316) at the bottom
// where the gate stands, and pi gives (90, 196).
QPointF OnWall(double angle) { return kWallCentre + QPointF(std::cos(angle) * kWallRx, std::sin(angle) * kWallRy); }

// A tree standing on foot whose trunk is r tall and whose crown sits 1.4*r above the foot; for r =
// 8 the crown is centred 11.2 px up, 8 px wide and 7.2 px tall in radius.
void Tree(QPainter& p, QPointF foot, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kTimber);
    p.drawRect(QRectF(foot.x() - 1, foot.y() - r, 3, r));
    p.setBrush(kTreeDark);
    p.drawEllipse(foot + QPointF(0, -r * 1.4), r, r * 0.9);
    p.setBrush(kTreeLight);
    p.drawEllipse(foot + QPointF(-r * 0.3, -r * 1.7), r * 0.45, r * 0.4);
}

void Tower(QPainter& p, QPointF foot, double w, double h, const QColor& roof)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(QRectF(foot.x() - w / 2, foot.y() - h, w, h));
    p.setBrush(kStoneDark);
    // The left third of the body is painted darker as the tower's shaded side.
    p.drawRect(QRectF(foot.x() - w / 2, foot.y() - h, w / 3, h));
    p.setBrush(kInk);
    p.drawRect(QRectF(foot.x() - 1.5, foot.y() - h * 0.6, 3, 5));  // a window slit
    p.setBrush(roof);
    // The roof overhangs the body by 3 px on each side and its peak rises w*1.3 above the top; for
    // w = 18 that is 23.4 px.
    p.drawPolygon(QPolygonF({foot + QPointF(-w / 2 - 3, -h), foot + QPointF(0, -h - w * 1.3),
                             foot + QPointF(w / 2 + 3, -h)}));
}

// A pole 12 px long hanging down from top, with a pennant 6 px tall pointing 11 px to the right.
void Flag(QPainter& p, QPointF top, const QColor& c)
{
    p.setPen(QPen(kInk, 1));
    p.drawLine(top, top + QPointF(0, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({top, top + QPointF(11, 3), top + QPointF(0, 6)}));
}

// Every call draws Roll(4), Roll(3) and Roll(3) from the shared dice, so adding or removing a draw
// here changes every house, person and tree painted after it.
void House(QPainter& p, QPointF foot, double w, double h, double roofH, Dice& dice)
{
    const double x = foot.x() - w / 2, y = foot.y() - h;
    p.setPen(QPen(kInk, 1));
    // A nonzero roll gives a cream wall, a zero roll a stone one.
    p.setBrush(dice.Roll(4) ? kCream : kStone);
    p.drawRect(QRectF(x, y, w, h));
    // Timbers.
    p.setPen(QPen(kTimber, 1));
    p.drawLine(QPointF(x, y + h / 2), QPointF(x + w, y + h / 2));
    // Upright timbers every 7 px, starting 6 px in and stopping 2 px short of the right edge; a 20
    // px wide house gets two, at x+6 and x+13.
    for (double tx = x + 6; tx < x + w - 2; tx += 7)
        p.drawLine(QPointF(tx, y), QPointF(tx, y + h));
    // Door and windows.
    p.setPen(Qt::NoPen);
    p.setBrush(kTimber);
    p.drawRect(QRectF(foot.x() - 2, foot.y() - 6, 4, 6));
    p.setBrush(kInk);
    p.drawRect(QRectF(x + 2, y + 2, 3, 3));
    p.drawRect(QRectF(x + w - 5, y + 2, 3, 3));
    // The roof, seen from above: a ridge running back from the gable.
    const QColor roof = dice.Roll(3) ? kRoof : kRoofDark;
    p.setPen(QPen(kInk, 1));
    p.setBrush(roof);
    // The roof is a trapezoid over the wall top: 2 px wider than the wall at the eaves and 3 px
    // narrower than it at the ridge, roofH above.
    p.drawPolygon(QPolygonF({QPointF(x - 2, y), QPointF(x + w + 2, y), QPointF(x + w - 3, y - roofH),
                             QPointF(x + 3, y - roofH)}));
    p.setPen(QPen(kRoofDark, 1));
    p.drawLine(QPointF(x + 4, y - roofH / 2), QPointF(x + w - 4, y - roofH / 2));
    if (dice.Roll(3) == 0) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kStoneDark);
        p.drawRect(QRectF(x + w - 8, y - roofH - 4, 3, 6));  // chimney
    }
}

// A market stall: an 18 px counter under an awning of four 5.5 px stripes, 22 px wide in all,
// alternating white and the given colour.
void Stall(QPainter& p, QPointF foot, const QColor& stripe)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kTimber);
    p.drawRect(QRectF(foot.x() - 9, foot.y() - 6, 18, 6));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? stripe : QColor(250, 250, 250));
        p.drawRect(QRectF(foot.x() - 11 + i * 5.5, foot.y() - 14, 5.5, 6));
    }
    // Wares: apples, cloth, pots.
    p.setPen(Qt::NoPen);
    // The wares take kFlag on a kRoof stall and kRoof on any other, so they never match the
    // awning.
    p.setBrush(stripe == kRoof ? kFlag : kRoof);
    p.drawRect(QRectF(foot.x() - 7, foot.y() - 8, 4, 2));
    p.drawRect(QRectF(foot.x() + 2, foot.y() - 8, 4, 2));
}

// A figure 7 px tall: a 3 by 5 body in its cloth with a 2 px head on top.
void Person(QPainter& p, QPointF foot, const QColor& cloth)
{
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawRect(QRectF(foot.x() - 1, foot.y() - 5, 3, 5));
    p.setBrush(C(240, 196, 150));
    p.drawRect(QRectF(foot.x() - 1, foot.y() - 7, 3, 2));
}

}  // namespace

void PaintTown(Studio& studio)
{
    QImage town = NewPicture(640, 368, kGrass);
    QPainter p(&town);
    // The fixed seed makes the jitter, the houses and the trees come out the same on every run.
    Dice dice(1);

    // Fields outside the walls, kept clear of the picture's edges.
    p.setPen(Qt::NoPen);
    const QRectF fields[] = {{14, 12, 90, 40}, {110, 8, 70, 30}, {470, 10, 80, 34}, {556, 20, 70, 50},
                             {560, 250, 66, 40}, {14, 200, 60, 44}, {480, 320, 80, 36}};
    // Fields alternate green and wheat, with furrows every 5 px kept 2 px in from each side.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(i % 2 ? kWheat : kTreeLight);
        p.drawRect(fields[i]);
        p.setPen(QPen(i % 2 ? C(190, 150, 60) : C(40, 140, 40), 1));
        for (double y = fields[i].top() + 4; y < fields[i].bottom(); y += 5)
            p.drawLine(QPointF(fields[i].left() + 2, y), QPointF(fields[i].right() - 2, y));
        p.setPen(Qt::NoPen);
    }
    // The pond.
    p.setBrush(kPath);
    // The path-coloured ellipse, 4 px wider and 3 px taller than the water, shows as a bank round
    // the pond.
    p.drawEllipse(QPointF(72, 318), 52, 26);
    p.setBrush(kWater);
    p.drawEllipse(QPointF(72, 318), 48, 23);
    p.setPen(QPen(C(150, 200, 250), 1));
    p.drawLine(QPointF(52, 312), QPointF(70, 312));
    p.drawLine(QPointF(80, 324), QPointF(96, 324));

    // The road out of the gate, fading into the meadow before the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(kPath);
    // The road runs down from the gate and ends at y 361, seven pixels short of the bottom edge.
    p.drawPolygon(QPolygonF({{312, 300}, {340, 300}, {352, 340}, {340, 360}, {330, 361}, {322, 356}}));

    // The castle hill and the castle on it.
    p.setBrush(kTreeLight);
    // A light ring drawn under a smaller grass ellipse shows the hill's rim.
    p.drawEllipse(QPointF(326, 106), 118, 42);
    p.setBrush(kGrass);
    p.drawEllipse(QPointF(326, 112), 104, 34);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(QRectF(276, 56, 100, 54));
    // Battlements every 8 px, each 5 px wide, sitting on the wall top at y 56.
    for (double x = 276; x < 376; x += 8)
        p.drawRect(QRectF(x, 51, 5, 5));  // battlements
    p.setBrush(kStoneDark);
    p.drawRect(QRectF(276, 56, 24, 54));
    // The keep.
    p.setBrush(kStone);
    p.drawRect(QRectF(306, 22, 40, 50));
    for (double x = 306; x < 346; x += 8)
        p.drawRect(QRectF(x, 17, 5, 5));
    p.setBrush(kInk);
    p.drawRect(QRectF(322, 36, 8, 10));
    p.drawRect(QRectF(314, 90, 24, 20));  // the castle gate
    Tower(p, {270, 112}, 18, 62, kRoof);
    Tower(p, {382, 112}, 18, 62, kRoof);
    Tower(p, {300, 60}, 12, 30, kRoofDark);
    Tower(p, {352, 60}, 12, 30, kRoofDark);
    Flag(p, {270, 26}, kFlag);
    Flag(p, {382, 26}, kBlueCloth);
    Flag(p, {326, 4}, kRoof);

    // The back half of the town wall.
    auto wallRing = [&](double from, double to, bool front) {
        const int steps = 120;
        for (int i = 0; i <= steps; ++i) {
            const double a = from + (to - from) * i / steps;
            const QPointF q = OnWall(a);
            p.setPen(Qt::NoPen);
            p.setBrush(front ? kStoneDark : kStone);
            p.drawRect(QRectF(q.x() - 2, q.y() - 10, 5, 12));
            p.setBrush(kStone);
            p.drawRect(QRectF(q.x() - 2, q.y() - 13, 5, 3));
            if (i % 3 == 0) {
                p.setBrush(kStoneDark);
                p.drawRect(QRectF(q.x() - 1, q.y() - 16, 3, 3));
            }
        }
    };
    // The far half comes before the houses so that their roofs overlap it.
    wallRing(3.1416, 2 * 3.1416, false);

    // Houses, drawn from the back so that nearer roofs overlap farther walls.
    struct Spot { QPointF Foot; double W, H, R; };
    std::vector<Spot> houses;
    // A jittered grid of 12 rows (y 120 to 307) by 16 columns (x 90 to 540), 192 candidate spots;
    // the two jitter draws happen even for spots that are later dropped.
    for (double y = 120; y < 312; y += 17) {
        for (double x = 90; x < 570; x += 30) {
            const QPointF foot(x + dice.Range(-5, 5), y + dice.Range(-3, 3));
            const QPointF d = foot - kWallCentre;
            // Keeps only spots inside the wall ellipse shrunk by 26 and 16 px, that is 210 by 104;
            // (536, 196) lies exactly on it and is kept, anything farther out is dropped.
            if ((d.x() * d.x()) / ((kWallRx - 26) * (kWallRx - 26)) + (d.y() * d.y()) / ((kWallRy - 16) * (kWallRy - 16)) > 1)
                continue;
            if (std::abs(foot.x() - 326) < 88 && foot.y() < 150)
                continue;  // the castle hill
            const QPointF m = foot - QPointF(330, 238);
            // The excluded ellipse, 86 by 34, is a little larger than the square painted below (84
            // by 32), so houses stay clear of its edge.
            if ((m.x() * m.x()) / (86.0 * 86.0) + (m.y() * m.y()) / (34.0 * 34.0) < 1)
                continue;  // the market square
            if (std::abs(foot.x() - 326) < 22 && foot.y() > 270)
                continue;  // the street to the gate
            houses.push_back({foot, dice.Range(20, 30), dice.Range(11, 15), dice.Range(8, 12)});
        }
    }
    // The market square with its cobbles.
    p.setPen(Qt::NoPen);
    p.setBrush(kPath);
    p.drawEllipse(QPointF(330, 238), 84, 32);
    // The rectangle runs the cobbled street from the square down towards the gate.
    p.drawRect(QRectF(312, 238, 28, 66));
    p.setPen(QPen(C(172, 148, 108), 1));
    for (double y = 214; y < 270; y += 6)
        p.drawLine(QPointF(262, y), QPointF(398, y));

    // Farther houses (smaller foot y) are drawn first so nearer roofs overlap their walls.
    std::sort(houses.begin(), houses.end(), [](const Spot& a, const Spot& b) { return a.Foot.y() < b.Foot.y(); });
    // The church stands among the houses, its spire the town's highest point.
    bool churchDrawn = false;
    for (const Spot& h : houses) {
        // The church goes in just before the first house whose foot lies below y 196, so houses
        // behind it are covered and nearer ones overlap it; if no house lies that low, it is not
        // drawn.
        if (!churchDrawn && h.Foot.y() > 196) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(kStone);
            p.drawRect(QRectF(160, 160, 56, 30));
            p.setBrush(kRoofDark);
            p.drawPolygon(QPolygonF({{156, 160}, {220, 160}, {210, 146}, {166, 146}}));
            p.setBrush(kStone);
            p.drawRect(QRectF(148, 120, 18, 70));
            p.setBrush(kRoofDark);
            p.drawPolygon(QPolygonF({{145, 120}, {157, 84}, {169, 120}}));
            p.setPen(QPen(kFlag, 1));
            p.drawLine(QPointF(157, 76), QPointF(157, 84));
            p.drawLine(QPointF(154, 79), QPointF(160, 79));
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(QPointF(157, 132), 3, 3);  // the clock
            p.drawRect(QRectF(184, 176, 8, 14));
            churchDrawn = true;
        }
        House(p, h.Foot, h.W, h.H, h.R, dice);
    }

    // Market stalls and the crowd.
    const QColor stripes[] = {kRoof, kBlueCloth, kFlag};
    for (int i = 0; i < 6; ++i)
        Stall(p, {270.0 + i * 24.0 + (i % 2) * 6, 232.0 + (i % 2) * 14}, stripes[i % 3]);
    const QColor cloth[] = {kRoof, kBlueCloth, kFlag, kCream, kTimber};
    // The crowd is scattered over x 262 to 398 and y 222 to 262 and drawn after the stalls, so
    // people stand in front of them.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(262 + dice.Range(0, 136), 222 + dice.Range(0, 40));
        Person(p, at, cloth[dice.Roll(5)]);
    }
    // The well in the middle of the square.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawEllipse(QPointF(330, 262), 7, 4);
    p.setBrush(kWater);
    p.drawEllipse(QPointF(330, 261), 4, 2);

    // The front half of the wall with its towers and the gate.
    wallRing(0.0, 3.1416, true);
    for (double a : {0.25, 0.75, 1.2, 1.94, 2.4, 2.9, 3.5, 4.2, 5.2, 5.9}) {
        const QPointF q = OnWall(a);
        Tower(p, q + QPointF(0, 4), 16, 30, kRoof);
    }
    // The gatehouse.
    const QPointF gate = OnWall(3.1416 / 2);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(QRectF(gate.x() - 22, gate.y() - 30, 44, 34));
    for (double x = gate.x() - 22; x < gate.x() + 22; x += 8)
        p.drawRect(QRectF(x, gate.y() - 35, 5, 5));
    p.setBrush(kInk);
    // Qt measures chord angles in sixteenths of a degree, so 0 to 180*16 is the upper half, the
    // arch over the doorway.
    p.drawChord(QRectF(gate.x() - 9, gate.y() - 20, 18, 24), 0, 180 * 16);
    p.drawRect(QRectF(gate.x() - 9, gate.y() - 8, 18, 12));
    Flag(p, gate + QPointF(-20, -48), kRoof);
    Flag(p, gate + QPointF(18, -48), kBlueCloth);

    // Travellers on the road and folk in the fields.
    Person(p, {330, 330}, kBlueCloth);
    Person(p, {338, 346}, kRoof);
    Person(p, {326, 352}, kCream);
    Person(p, {46, 34}, kRoof);
    Person(p, {590, 60}, kBlueCloth);
    // A cart on the road.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kTimber);
    p.drawRect(QRectF(340, 318, 14, 7));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(343, 326), 2, 2);
    p.drawEllipse(QPointF(351, 326), 2, 2);

    // The windmill on the right.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kCream);
    p.drawPolygon(QPolygonF({{584, 232}, {590, 196}, {604, 196}, {610, 232}}));
    p.setBrush(kRoof);
    p.drawPolygon(QPolygonF({{588, 196}, {597, 184}, {606, 196}}));
    p.setPen(QPen(kTimber, 2));
    p.drawLine(QPointF(580, 176), QPointF(614, 206));
    p.drawLine(QPointF(614, 176), QPointF(580, 206));

    // Trees round the outside of the wall.
    for (int i = 0; i < 60; ++i) {
        const double a = dice.Range(0, 6.283);
        const double out = dice.Range(1.1, 1.32);
        QPointF foot = kWallCentre + QPointF(std::cos(a) * kWallRx * out, std::sin(a) * kWallRy * out + 10);
        // Clamping keeps trees inside the picture; at foot y 26 with r = 9 the crown's top is at
        // about y 5.
        foot.setX(std::clamp(foot.x(), 14.0, 626.0));
        foot.setY(std::clamp(foot.y(), 26.0, 356.0));
        if (std::abs(foot.x() - 330) < 40 && foot.y() > 290)
            continue;  // keep the road clear
        if (std::abs(foot.x() - 72) < 60 && std::abs(foot.y() - 318) < 32)
            continue;  // and the pond
        if (foot.x() > 570 && foot.x() < 622 && foot.y() > 170 && foot.y() < 240)
            continue;  // and the mill
        Tree(p, foot, dice.Range(6, 9));
    }
    p.end();
    // The meadow reaching every edge is kGrass, held exact so the picture's edges match the town
    // screen's green.
    studio.Finish(picTown, town, {kGrass.rgb()});
}
