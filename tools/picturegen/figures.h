#pragma once
// The two mages of the duel. Both are painted by one routine in the same
// frame of reference, "facing right" (the player's view); the opponent is
// the mirror image in other clothes. The spell frames use the same frame of
// reference to put their effects on the mage that is hit.

#include "duel_layout.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

class Studio;

enum class Pose { Standing, Casting };

constexpr int kFigureWidth = 150;
constexpr int kFigureHeight = 241;
// Rows from here down stand on the ground band; above is grass.
constexpr int kFigureGroundRow = 180;

// Landmarks of a mage in its own frame (x to the front, where its opponent is).
namespace Body {
constexpr QPointF HeadCentre{58, 76};
constexpr double HeadRadius = 14;
constexpr QPointF Nose{76, 82};
constexpr QPointF HatTip{40, 2};
constexpr double HatBrimY = 63;
constexpr QPointF Chest{60, 118};
constexpr QPointF Waist{60, 150};
constexpr double FeetY = 232;
constexpr QPointF Hand{90, 112};      // casting
constexpr QPointF WandTip{106, 116};  // casting: aimed at the other mage
constexpr double BackX = 26, FrontX = 94;  // the robe's hem
}  // namespace Body

// Paints the mage without background in its own frame (150 x 241).
// Without its hat when the wind has taken it.
void PaintMage(QPainter& p, Side who, Pose pose, bool withHat = true);
// The mage alone on a transparent picture, in screen orientation (the
// opponent mirrored).
QImage MageSprite(Side who, Pose pose);
// The ground under a figure: grass above row 180, the ground band below.
void PaintFigureGround(QPainter& p, int width = kFigureWidth, int height = kFigureHeight);
// Maps the mage's own frame to the screen: the player's figure stands at
// (50, 150), the opponent's at (600, 150), mirrored.
QTransform FigureToScreen(Side who);

// Pictures 8 and 11 (the mages) and 9 and 12 (their casting frames).
void PaintFigures(Studio& studio);
