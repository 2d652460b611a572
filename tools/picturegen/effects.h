#pragma once
// Painting a frame of the duel's animations. A frame is drawn opaque over
// the mage it hits, so each one is painted over a copy of the duel screen as
// it looks at that moment (the fills, the figure with its casting frame),
// then cut out at its place. Painters work in the hit mage's own frame of
// reference (figures.h): x runs from the mage's back to its front, towards
// the mage that cast the spell; the opponent's side is the mirror image.

#include "art_kit.h"
#include "duel_layout.h"
#include "figures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <string>

class Studio;

struct FrameCanvas {
    QPainter& P;          // set to the hit mage's frame, antialiased
    int Id;               // the picture being painted
    int Step;             // its place in the spell's sequence (first use)
    Side Target;          // whose figure it is drawn over (first use)
    QRectF Place;         // where the frame lies, in the mage's frame
    QRect ScreenPlace;    // and on the screen
    const QImage& Scene;  // the duel screen while casting, without effects
    const Studio& Art;
    // Pixels of the frame that differ between the places where the game
    // draws it (a picture used at several places or on both sides): the
    // painter must cover them, or they show the wrong thing somewhere.
    QPainterPath Differs;
    bool Whole = false;  // set by Unclip()

    // Painting starts clipped a pixel inside the frame's edge; a frame that
    // covers its whole place on purpose (a wax candle, a weight that brings
    // its own grass) lifts the clip.
    void Unclip();
    // Paints the frame's whole place with the scene as it is without any
    // effect (for a frame that shows the mage anew, wiping out what earlier
    // frames left inside its place).
    void RestoreScene();
    // Text that reads the right way round on either side.
    void UprightText(const QPointF& centre, const QString& text, double pixelSize, const QColor& colour,
                     const QColor& outline);
    // The mage under the frame, as painted (a figure sprite in this frame).
    QImage Figure(Pose pose = Pose::Casting, bool withHat = true) const;
    // The hit mage's hat alone, for spells that knock it off.
    QImage Hat() const;
};

using FramePainter = std::function<void(FrameCanvas&)>;

// Paints picture id with the painter and stores it (the places come from the
// spell animations that use it).
void PaintEffectFrame(Studio& studio, int id, const FramePainter& paint);

// Paints one of a turn's marks over the caster's casting frame.
void PaintTurnFrame(Studio& studio, const TurnFramePlace& frame, Side caster, const FramePainter& paint);

// Helpers for painters: colours of fire, water, earth and air.
namespace Fx {
inline const QColor FireDark = C(150, 20, 10);
inline const QColor FireRed = C(228, 48, 16);
inline const QColor FireOrange = C(255, 140, 20);
inline const QColor FireYellow = C(255, 224, 64);
inline const QColor FireWhite = C(255, 250, 200);
inline const QColor Smoke = C(96, 92, 96);
inline const QColor SmokeLight = C(160, 156, 160);
inline const QColor Soot = C(36, 30, 30);
inline const QColor WaterDeep = C(16, 64, 170);
inline const QColor Water = C(40, 120, 230);
inline const QColor WaterLight = C(120, 190, 255);
inline const QColor Foam = C(235, 248, 255);
inline const QColor Earth = C(110, 74, 40);
inline const QColor EarthDark = C(70, 44, 24);
inline const QColor Sand = C(222, 190, 120);
inline const QColor Stone = C(140, 136, 128);
inline const QColor StoneDark = C(84, 80, 76);
inline const QColor StoneLight = C(196, 192, 184);
inline const QColor Cloud = C(230, 234, 240);
inline const QColor CloudGrey = C(150, 156, 170);
inline const QColor CloudDark = C(86, 90, 104);
inline const QColor Lightning = C(255, 255, 160);
}  // namespace Fx

// A bunch of flame tongues along a base line, in three layers (red, orange,
// yellow), as the fire spells use them. seed varies the shapes.
void PaintFlames(QPainter& p, QPointF from, QPointF to, double height, int tongues, unsigned seed,
                 double spread = 1.0);

// The mage's outline row by row (in its own frame): where its painted
// pixels begin and end on each row, or an empty range.
struct RowSpan {
    double Left = 0, Right = -1;
    bool Empty() const { return Right < Left; }
};
std::vector<RowSpan> SilhouetteRows(const QImage& sprite);
// The sprite recoloured in soot and ash, as a mage looks after a fire.
QImage Charred(const QImage& sprite);
// The sprite tinted towards a colour (wet, frozen, dusty), by amount 0..1.
QImage Tinted(const QImage& sprite, const QColor& colour, double amount);
