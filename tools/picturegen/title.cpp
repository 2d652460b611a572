// The title picture: the game's name over two mages who face each other,
// their spells meeting in a burst of light between them. It stands on the
// window's white, so its edges are white.

#include "art_kit.h"
#include "figures.h"
#include "scenery.h"
#include "studio.h"

#include <cmath>
#include <utility>

void PaintTitle(Studio& studio)
{
    QImage title = NewPicture(391, 280, kWhite);
    QPainter p(&title);
    Smooth(p);

    // The ground they stand on: a round meadow with the ground band's earth.
    p.setPen(Qt::NoPen);
    p.setBrush(kGroundBand);
    p.drawEllipse(QPointF(195, 262), 186, 14);
    p.setBrush(kGrass);
    p.drawEllipse(QPointF(195, 256), 180, 13);

    // The two mages, as in the duel, a little smaller.
    const double scale = 0.74;
    const QImage player = MageSprite(Side::Player, Pose::Casting);
    const QImage opponent = MageSprite(Side::Opponent, Pose::Casting);
    p.drawImage(QRectF(8, 265 - 234 * scale, 150 * scale, 241 * scale), player);
    p.drawImage(QRectF(391 - 8 - 150 * scale, 265 - 234 * scale, 150 * scale, 241 * scale), opponent);

    // Where their spells meet.
    const QPointF clash(195, 265 - (234 - 116) * scale);
    Dice dice(150);
    p.setPen(QPen(C(255, 236, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        const double a = i * 3.14159 * 2 / 14 + dice.Range(-0.1, 0.1);
        const double r = dice.Range(18, 30);
        p.drawLine(clash + QPointF(std::cos(a) * 8, std::sin(a) * 8), clash + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    // The two spells as broad zig-zag bolts, stroked in three layers (a dark
    // rim, the spell's colour, a white-hot core) so that they keep an even
    // thickness on every leg and read as lightning at the picture's size.
    // The colours are those of the mages' robes, which the picture's
    // sixteen colours hold anyway.
    auto bolt = [&](QPointF from, QPointF to, const QColor& colour, const QColor& rim) {
        QPolygonF spine;
        const int legs = 5;
        for (int i = 0; i <= legs; ++i) {
            const double t = static_cast<double>(i) / legs;
            const double swing = (i == 0 || i == legs) ? 0.0 : (i % 2 ? -1.0 : 1.0) * dice.Range(7, 10);
            spine << from + (to - from) * t + QPointF(0, swing);
        }
        p.setBrush(Qt::NoBrush);
        for (const auto& [pen, width] : {std::pair{rim, 7.5}, std::pair{colour, 5.0}, std::pair{kWhite, 1.8}}) {
            p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            p.drawPolyline(spine);
        }
    };
    bolt(QPointF(8 + 106 * scale, clash.y()), clash - QPointF(8, 0), C(103, 153, 232), C(28, 51, 134));
    bolt(QPointF(391 - 8 - 106 * scale, clash.y()), clash + QPointF(8, 0), C(211, 82, 127), C(99, 24, 30));
    // The burst where they meet: a golden star with a white heart, rimmed
    // so it stands out from the white round it.
    p.setPen(QPen(C(227, 170, 40), 1.4));
    p.setBrush(C(254, 237, 135));
    p.drawPath(Star(clash, 18, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(Star(clash, 9, 4, -54));

    // The name.
    auto lettering = [&](const QString& text, double y, double size) {
        QPainterPath path = TextPath(text, QPointF(0, 0), size, true);
        const QRectF box = path.boundingRect();
        path.translate(195.5 - box.center().x(), y - box.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(C(96, 20, 24));
        p.drawPath(path.translated(2, 2));
        p.setPen(QPen(C(96, 20, 24), 1.6));
        p.setBrush(C(232, 176, 40));
        p.drawPath(path);
    };
    lettering("The Zandrel", 26, 40);
    lettering("Championships", 70, 44);
    // A thin rule with stars under the name.
    p.setPen(QPen(C(96, 20, 24), 1.4));
    p.drawLine(QPointF(70, 98), QPointF(321, 98));
    p.setPen(Qt::NoPen);
    p.setBrush(C(232, 176, 40));
    for (double x : {70.0, 195.5, 321.0})
        p.drawPath(Star({x, 98}, 6, 2.6));
    p.end();
    studio.Finish(picTitle, title, {kWhite.rgb()});
}
