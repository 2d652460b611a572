// The title picture: the game's name over two mages who face each other,
// their spells meeting in a burst of light between them. It stands on the
// window's white, so its edges are white.

#include "art_kit.h"
#include "figures.h"
#include "scenery.h"
#include "studio.h"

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
    p.setPen(QPen(C(120, 200, 255), 2.0));
    p.drawPath(Bolt(QPointF(8 + 106 * scale, clash.y()), clash - QPointF(6, 0), 5, 3, dice));
    p.setPen(QPen(C(255, 120, 200), 2.0));
    p.drawPath(Bolt(QPointF(391 - 8 - 106 * scale, clash.y()), clash + QPointF(6, 0), 5, 3, dice));
    p.setPen(Qt::NoPen);
    p.setBrush(C(255, 236, 120));
    p.drawPath(Star(clash, 17, 7));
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
    studio.Finish(150, title, {kWhite.rgb()});
}
