#pragma once
// The window's four cursors of the game (index 0 is the standard arrow).

#include "platform/scaled_pictures.h"

#include <QCursor>

// The cursor of index 0..4 (crDefault, crArrowUp, crArrowDown, crWand,
// crWandBlocked), from the program's cursor pictures, scaled with the stage
// (scale: device pixels per stage pixel; ratio: device pixels per logical
// pixel) with its hot spot on the same picture pixel. A standard shape of
// the same meaning stands in for a missing picture.
QCursor GameCursor(int index, double scale = 1.0, double ratio = 1.0, PictureFilter filter = PictureFilter::Sharp);
