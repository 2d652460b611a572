// The marks of a cast: a burst of light at the wand's aim when the spell
// goes off, a puff of grey smoke with falling sparks when it fizzles.

#include "effects.h"
#include "families.h"
#include "studio.h"

namespace {

constexpr QPointF kAim{132.5, 122};  // the centre of the mark, in the caster's frame

void Works(FrameCanvas& c)
{
    QPainter& p = c.P;
    p.setPen(Qt::NoPen);
    p.setBrush(C(255, 210, 60));
    p.drawPath(Star(kAim, 9.5, 3.6, -90));
    p.setBrush(C(255, 250, 210));
    p.drawPath(Star(kAim, 6, 2.4, -54));
    p.setBrush(kWhite);
    p.drawEllipse(kAim, 2, 2);
}

void Fails(FrameCanvas& c)
{
    QPainter& p = c.P;
    p.setPen(Qt::NoPen);
    p.setBrush(C(110, 106, 110));
    p.drawEllipse(kAim + QPointF(-2, 1), 6, 5);
    p.drawEllipse(kAim + QPointF(3, -2), 5, 5);
    p.setBrush(C(172, 168, 172));
    p.drawEllipse(kAim + QPointF(-1, -3), 4, 3.5);
    p.drawEllipse(kAim + QPointF(4, -4), 2.5, 2.5);
    // Dying sparks fall out of the smoke.
    p.setBrush(C(230, 90, 30));
    p.drawEllipse(kAim + QPointF(-4, 8), 1.2, 1.2);
    p.drawEllipse(kAim + QPointF(2, 9.5), 1.0, 1.0);
    p.setBrush(C(255, 190, 60));
    p.drawEllipse(kAim + QPointF(5, 6.5), 1.0, 1.0);
}

}  // namespace

void PaintMarks(Studio& studio)
{
    PaintTurnFrame(studio, kPlayerWorks, Side::Player, Works);
    PaintTurnFrame(studio, kOpponentWorks, Side::Opponent, Works);
    PaintTurnFrame(studio, kPlayerFails, Side::Player, Fails);
    PaintTurnFrame(studio, kOpponentFails, Side::Opponent, Fails);
}
