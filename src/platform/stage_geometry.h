#pragma once
// Where the game's 800 x 600 stage lies in the window's game area, at what
// scale, and which stage point a pointer position falls on. Everything here
// is in device pixels, so that the stage is drawn and hit at the screen's
// own resolution whatever the desktop's scaling.

#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;

// The View menu's zoom: a whole number of logical pixels per stage pixel, or
// the largest stage that fits.
enum class StageZoom { Fit, One, Two, Three };

// Logical pixels per stage pixel of a whole zoom (0 for Fit).
int ZoomFactor(StageZoom zoom);

struct StagePlacement {
    QRect Device;        // the stage in the game area, in device pixels
    double Scale = 1.0;  // device pixels per stage pixel
};

// The stage centred in an area of areaDevice device pixels: at the zoom's
// size (times the device pixel ratio) when that fits, else, and for Fit, the
// largest 4:3 stage that fits. The stage never leaves the area.
StagePlacement PlaceStage(QSize areaDevice, double devicePixelRatio, StageZoom zoom);

// The device pixel where the stage coordinate begins: neighbouring
// rectangles of the stage meet at the same device pixel, with no gap and no
// overlap.
int StageToDevice(int stageCoordinate, double scale);

// The stage point under a device position of the game area; nothing in the
// margins.
std::optional<QPoint> DeviceToStage(const StagePlacement& placement, QPointF devicePosition);

// The game area (logical pixels) that shows the stage at a whole zoom exactly.
QSize AreaForZoom(int factor);
