// The shop: shelves of potions and books along a timbered wall, the counter
// with the shopkeeper behind it, the price list on the wall where the screen
// writes the offer, and the brass plaque where it writes the player's money.

#include "art_kit.h"
#include "scenery.h"
#include "studio.h"

#include <cmath>

namespace {

// Wall, wood, ink and paint colours used only by this picture; the two writing surfaces use the
// shared kShopPanel and kMoneyPlaque instead.
const QColor kWall = C(150, 102, 62);
const QColor kWallDark = C(104, 66, 38);
const QColor kWoodLight = C(196, 146, 92);
const QColor kFloor = C(92, 58, 32);
const QColor kInk = C(30, 20, 14);
const QColor kSkin = C(240, 192, 150);
const QColor kLinen = C(240, 236, 222);
const QColor kRed = C(204, 32, 44);
const QColor kBlue = C(44, 84, 204);
const QColor kGreen = C(40, 170, 72);
const QColor kPurple = C(140, 52, 164);
const QColor kGold = C(240, 200, 60);
const QColor kGrey = C(150, 150, 162);

// The places the screen writes on: the price list and the money plaque.
const QRect kPriceList(618, 86, 178, 144);
// CheckSeams in sheets.cpp tests these same rectangles by their numbers, so moving either one here
// means changing that check too.
const QRect kPlaque(520, 503, 280, 28);

// Draws an ink-outlined bottle standing on foot, about h tall: shape 0 is round, 1 a box, any
// other value a tapered flask, and each gets the same neck, cork and glint.
void Potion(QPainter& p, QPointF foot, double h, const QColor& c, int shape)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(c);
    QPainterPath body;
    if (shape == 0) {
        body.addEllipse(QPointF(foot.x(), foot.y() - h * 0.35), h * 0.36, h * 0.35);
    } else if (shape == 1) {
        body.addRect(QRectF(foot.x() - h * 0.22, foot.y() - h * 0.75, h * 0.44, h * 0.75));
    } else {
        body = Polygon({{foot.x() - h * 0.38, foot.y()}, {foot.x() + h * 0.38, foot.y()},
                        {foot.x() + h * 0.1, foot.y() - h * 0.62}, {foot.x() - h * 0.1, foot.y() - h * 0.62}});
    }
    // The neck joins the body's path and the path is simplified, so the two are outlined as one
    // shape with no line where they overlap.
    body.addRect(QRectF(foot.x() - h * 0.09, foot.y() - h * 0.95, h * 0.18, h * 0.35));
    p.drawPath(body.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(foot.x() - h * 0.1, foot.y() - h * 1.05, h * 0.2, h * 0.14));  // the cork
    p.setBrush(kLinen);
    p.drawEllipse(QPointF(foot.x() - h * 0.12, foot.y() - h * 0.45), h * 0.05, h * 0.09);  // a glint
}

// Lines up books of random width 6 to 11 and height 22 to 32 from x along the shelf's foot, one
// pixel apart, while more than 6 pixels of width remain.
void Books(QPainter& p, double x, double foot, double width, Dice& dice)
{
    const QColor spines[] = {kRed, kBlue, kGreen, kPurple, kWallDark, kGold};
    while (width > 6) {
        const double w = dice.Range(6, 11), h = dice.Range(22, 32);
        p.setPen(QPen(kInk, 1));
        p.setBrush(spines[dice.Roll(6)]);
        p.drawRect(QRectF(x, foot - h, w, h));
        p.setPen(QPen(kGold, 1));
        p.drawLine(QPointF(x + 2, foot - h + 5), QPointF(x + w - 2, foot - h + 5));
        x += w + 1;
        width -= w + 1;
    }
}

// Draws a plank 7 pixels thick along the bottom of r with a triangular bracket under it 8 pixels
// in from each end; r's height is not used.
void Shelf(QPainter& p, QRectF r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(r.left(), r.bottom(), r.width(), 7));
    p.setBrush(kWallDark);
    p.drawPath(Polygon({{r.left() + 8, r.bottom() + 7}, {r.left() + 14, r.bottom() + 7}, {r.left() + 8, r.bottom() + 16}}));
    p.drawPath(Polygon({{r.right() - 8, r.bottom() + 7}, {r.right() - 14, r.bottom() + 7}, {r.right() - 8, r.bottom() + 16}}));
}

void Shopkeeper(QPainter& p, QPointF c)
{
    // A round shopkeeper in a green waistcoat, leaning on the counter.
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kLinen);
    // The linen shirt goes first and the green waistcoat over it, leaving a V of shirt at the
    // throat where the waistcoat's points meet at c.y + 90.
    p.drawPath(SmoothClosed({{c.x() - 62, c.y() + 130}, {c.x() - 56, c.y() + 70}, {c.x() - 30, c.y() + 46},
                             {c.x() + 30, c.y() + 46}, {c.x() + 56, c.y() + 70}, {c.x() + 62, c.y() + 130}}));
    p.setBrush(kGreen);
    p.drawPath(SmoothClosed({{c.x() - 44, c.y() + 130}, {c.x() - 40, c.y() + 70}, {c.x() - 18, c.y() + 52},
                             {c.x(), c.y() + 90}, {c.x() + 18, c.y() + 52}, {c.x() + 40, c.y() + 70},
                             {c.x() + 44, c.y() + 130}}));
    p.setBrush(kGold);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(c.x() + 8, c.y() + 96 + i * 12), 2.5, 2.5);
    // The head.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(c.x(), c.y()), 32, 36);
    p.drawEllipse(QPointF(c.x() - 33, c.y() + 2), 6, 9);
    p.drawEllipse(QPointF(c.x() + 33, c.y() + 2), 6, 9);
    p.setBrush(kGrey);
    p.drawPath(SmoothClosed({{c.x() - 31, c.y() - 8}, {c.x() - 36, c.y() + 14}, {c.x() - 26, c.y() + 20},
                             {c.x() - 24, c.y() - 2}}));
    p.drawPath(SmoothClosed({{c.x() + 31, c.y() - 8}, {c.x() + 36, c.y() + 14}, {c.x() + 26, c.y() + 20},
                             {c.x() + 24, c.y() - 2}}));
    // Face.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - 11, c.y() - 4), 3, 3.5);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 4), 3, 3.5);
    p.setBrush(C(226, 150, 120));
    p.drawEllipse(QPointF(c.x(), c.y() + 8), 7, 6);
    p.setBrush(kGrey);
    p.drawPath(SmoothClosed({{c.x() - 22, c.y() + 18}, {c.x(), c.y() + 12}, {c.x() + 22, c.y() + 18},
                             {c.x() + 10, c.y() + 22}, {c.x(), c.y() + 18}, {c.x() - 10, c.y() + 22}}));
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the smile runs from 200° over 140° to 340°, the
    // lower part of the ellipse.
    p.drawArc(QRectF(c.x() - 9, c.y() + 16, 18, 10), 200 * 16, 140 * 16);
    // Spectacles.
    p.setPen(QPen(kGold, 1.5));
    p.drawEllipse(QPointF(c.x() - 11, c.y() - 4), 7, 6);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 4), 7, 6);
    p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 4, c.y() - 4));
    // Hands on the counter.
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(c.x() - 48, c.y() + 132), 12, 8);
    p.drawEllipse(QPointF(c.x() + 48, c.y() + 132), 12, 8);
}

}  // namespace

// Paints the shop back to front on an 800 by 570 wall, then reduces it through Studio::Finish,
// which checks the size against the catalogue.
void PaintShop(Studio& studio)
{
    QImage shop = NewPicture(800, 570, kWall);
    QPainter p(&shop);
    Smooth(p);
    // Every random size, colour and shape below comes from this one Dice in drawing order, so
    // adding or removing a draw shifts everything painted after it.
    Dice dice(151);

    // The timbered wall: planks with their joints, beams across.
    p.setPen(QPen(kWallDark, 1));
    // Plank joints every 26 pixels down to the floor line at 420; the beams at y 0 and 300 are
    // painted over them.
    for (int x = 0; x < 800; x += 26)
        p.drawLine(QPointF(x, 0), QPointF(x, 420));
    p.setPen(Qt::NoPen);
    p.setBrush(kWallDark);
    p.drawRect(QRectF(0, 0, 800, 14));
    p.drawRect(QRectF(0, 300, 800, 10));
    // The floor.
    p.setBrush(kFloor);
    p.drawRect(QRectF(0, 420, 800, 150));
    p.setPen(QPen(kInk, 1));
    for (int y = 440; y < 570; y += 22)
        p.drawLine(QPointF(0, y), QPointF(800, y));
    // Thirty short board joints placed without dice: row i mod 7 and x = 137·i mod 800, so i = 8
    // gives the row starting at 442 and x 296.
    for (int i = 0; i < 30; ++i) {
        const double y = 420 + 22 * (i % 7), x = (i * 137) % 800;
        p.drawLine(QPointF(x, y), QPointF(x, y + 22));
    }

    // Left: the tall cabinet of potions.
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kWallDark);
    p.drawRect(QRectF(16, 30, 270, 330));
    p.setBrush(C(70, 44, 26));
    p.drawRect(QRectF(26, 40, 250, 310));
    const QColor potions[] = {kRed, kBlue, kGreen, kPurple, kGold};
    for (int row = 0; row < 4; ++row) {
        // Shelf feet at 104, 182, 260 and 338; each shelf's plank lies at the foot, under its
        // bottles.
        const double foot = 104 + row * 78;
        Shelf(p, QRectF(26, foot - 70, 250, 70));
        for (double x = 44; x < 270; x += dice.Range(24, 34)) {
            // On the second shelf the first position between 150 and 230 becomes 80 pixels of
            // books from x 150; x then jumps to 236, and the loop's step of 24 to 34 leaves room
            // for at most one more bottle before 270.
            if (row == 1 && x > 150 && x < 230) {
                Books(p, 150, foot, 80, dice);
                x = 236;
                continue;
            }
            // Height 28 to 46, one of five colours, and Roll(3) picks the shape Potion reads as
            // round, box or flask.
            Potion(p, {x, foot}, dice.Range(28, 46), potions[dice.Roll(5)], dice.Roll(3));
        }
    }

    // Behind the counter: a shelf of books and a window.
    for (int row = 0; row < 2; ++row) {
        const double foot = 96 + row * 80;
        Shelf(p, QRectF(300, foot - 70, 290, 70));
        // Books from x 306: 180 pixels on the upper shelf, 120 on the lower, which leaves room for
        // the potions from x 440.
        Books(p, 306, foot, row ? 120 : 180, dice);
        if (row == 0) {
            // A crystal ball on its stand and a skull.
            p.setPen(QPen(kInk, 1.4));
            p.setBrush(kWoodLight);
            p.drawRect(QRectF(516, foot - 8, 26, 8));
            p.setBrush(C(170, 200, 250));
            p.drawEllipse(QPointF(529, foot - 22), 15, 15);
            p.setBrush(kLinen);
            p.drawEllipse(QPointF(524, foot - 27), 4, 4);
            p.drawEllipse(QPointF(566, foot - 14), 12, 11);
            p.setBrush(kInk);
            p.drawEllipse(QPointF(562, foot - 15), 3, 3);
            p.drawEllipse(QPointF(570, foot - 15), 3, 3);
        } else {
            for (double x = 440; x < 584; x += 26)
                Potion(p, {x, foot}, dice.Range(26, 40), potions[dice.Roll(5)], dice.Roll(3));
        }
    }

    // The price list on the wall: the screen writes the offer on it.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // An ink band 2 pixels wide and a wood band 4 wide around the list; the list's inside is
    // painted over at the end.
    p.drawRect(kPriceList.adjusted(-6, -6, 6, 6));
    p.setBrush(kWoodLight);
    p.drawRect(kPriceList.adjusted(-4, -4, 4, 4));
    p.setBrush(kGold);
    for (const QPointF pin : {QPointF(kPriceList.left() - 1, kPriceList.top() - 1),
                              QPointF(kPriceList.right() + 2, kPriceList.top() - 1)})
        p.drawEllipse(pin, 2.5, 2.5);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kWallDark);
    p.drawRect(QRectF(640, 50, 138, 24));  // the sign over it
    p.setPen(Qt::NoPen);
    QPainterPath sign = TextPath("Magic Goods", QPointF(0, 0), 18, true, true);
    // Centres the text on (709, 62), the middle of the sign board drawn just above.
    sign.translate(709 - sign.boundingRect().center().x(), 62 - sign.boundingRect().center().y());
    p.setBrush(kGold);
    p.drawPath(sign);

    // The shopkeeper behind the counter.
    Shopkeeper(p, {440, 232});

    // The counter.
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(280, 360, 330, 14));
    p.setBrush(kWallDark);
    p.drawRect(QRectF(290, 374, 310, 100));
    p.setBrush(C(120, 80, 46));
    for (double x = 302; x < 590; x += 74)
        p.drawRect(QRectF(x, 386, 62, 76));
    // On the counter: scales, coins, a candle and the shop's ledger.
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kGold);
    p.drawRect(QRectF(312, 352, 30, 8));
    p.drawLine(QPointF(327, 352), QPointF(327, 320));
    p.drawLine(QPointF(307, 322), QPointF(347, 322));
    // Chord angles are in sixteenths of a degree too: starting at 180° and spanning 180° gives the
    // lower half, the scale's pans.
    p.drawChord(QRectF(300, 322, 16, 12), 180 * 16, 180 * 16);
    p.drawChord(QRectF(338, 322, 16, 12), 180 * 16, 180 * 16);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(366 + i * 7, 356 - (i % 2) * 3), 5, 2.5);
    p.setBrush(kRed);
    p.drawRect(QRectF(526, 336, 60, 24));
    p.setBrush(kLinen);
    p.drawRect(QRectF(530, 332, 52, 6));
    p.setBrush(kLinen);
    p.drawRect(QRectF(596, 318, 8, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(FlameTongue({600, 316}, 6, 14, 0.1));

    // Right of the counter a barrel of staves and a chest.
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(28, 392, 64, 84));
    p.setBrush(kWallDark);
    p.drawRect(QRectF(28, 404, 64, 6));
    p.drawRect(QRectF(28, 456, 64, 6));
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(i % 2 ? kWoodLight : kGrey);
        // Each of the four staves stands 6 pixels higher and longer than the one before, in wood
        // or grey with a red or blue tip.
        p.drawRect(QRectF(38 + i * 12, 330 - i * 6, 5, 64 + i * 6));
        p.setBrush(i % 2 ? kBlue : kRed);
        p.drawEllipse(QPointF(40.5 + i * 12, 328 - i * 6), 5, 5);
    }
    p.setBrush(kWallDark);
    p.drawRect(QRectF(120, 420, 120, 60));
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(120, 408, 120, 14));
    p.setBrush(kGold);
    p.drawRect(QRectF(174, 426, 12, 12));

    // The money plaque: the screen writes the player's money on it.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Three 2-pixel bands of ink, gold and dark wood around the plaque; as with the list, its
    // inside is repainted at the end.
    p.drawRect(kPlaque.adjusted(-6, -6, 6, 6));
    p.setBrush(kGold);
    p.drawRect(kPlaque.adjusted(-4, -4, 4, 4));
    p.setBrush(kWallDark);
    p.drawRect(kPlaque.adjusted(-2, -2, 2, 2));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(kPlaque.left() - 2, kPlaque.center().y()), 2, 2);

    // Last, the two writing surfaces in their exact colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(kPriceList, kShopPanel);
    p.fillRect(kPlaque, kMoneyPlaque);
    p.end();
    // The two writing colours are passed as kept colours, so the 16-colour reduction leaves them
    // exact.
    studio.Finish(picShop, shop, {kShopPanel.rgb(), kMoneyPlaque.rgb()});
}
