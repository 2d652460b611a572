/*
 * Maps the 800 x 600 stage onto an area of device pixels and back again. PlaceStage picks a scale
 * and centres the stage, StageToDevice rounds stage coordinates to device pixels, and
 * DeviceToStage undoes that rounding for a pointer position under the same placement.
 */
#include "platform/stage_geometry.h"

#include <algorithm>
#include <cmath>

int ZoomFactor(StageZoom zoom)
{
    switch (zoom) {
    case StageZoom::One: return 1;
    case StageZoom::Two: return 2;
    case StageZoom::Three: return 3;
    // The 0 makes PlaceStage skip the zoom and keep the fitting scale.
    case StageZoom::Fit: return 0;
    }
    return 0;
}

StagePlacement PlaceStage(QSize areaDevice, double devicePixelRatio, StageZoom zoom)
{
    // A collapsed area counts as one pixel, so the scale stays above zero.
    const int areaWidth = std::max(areaDevice.width(), 1);
    const int areaHeight = std::max(areaDevice.height(), 1);
    const double fit = std::min(double(areaWidth) / kStageWidth, double(areaHeight) / kStageHeight);
    double scale = fit;
    // For example, a 2000 x 1500 area at ratio 1.5 with zoom Two has fit 2.5 while the zoom asks
    // for 3.0, so the scale is 2.5 and the stage fills the area.
    if (const int factor = ZoomFactor(zoom))
        scale = std::min(fit, factor * devicePixelRatio);
    // Rounding may not push the stage past the area's edge.
    const int width = std::clamp(StageToDevice(kStageWidth, scale), 1, areaWidth);
    const int height = std::clamp(StageToDevice(kStageHeight, scale), 1, areaHeight);
    // An odd leftover pixel goes to the right or bottom, because the halving rounds the left
    // offset down.
    return {QRect((areaWidth - width) / 2, (areaHeight - height) / 2, width, height), scale};
}

int StageToDevice(int stageCoordinate, double scale)
{
    // This rounds half up. At scale 1.5, stage 1 begins at device pixel floor(2.0) = 2, and stage
    // 2 begins at pixel 3.
    return static_cast<int>(std::floor(stageCoordinate * scale + 0.5));
}

std::optional<QPoint> DeviceToStage(const StagePlacement& placement, QPointF devicePosition)
{
    // The device pixel under the position, then the stage pixel whose device
    // pixels (StageToDevice(x) up to StageToDevice(x + 1)) hold it.
    const int column = static_cast<int>(std::floor(devicePosition.x())) - placement.Device.left();
    const int row = static_cast<int>(std::floor(devicePosition.y())) - placement.Device.top();
    if (column < 0 || row < 0 || column >= placement.Device.width() || row >= placement.Device.height())
        return std::nullopt;
    const auto stage = [&](int pixel, int size) {
        // This finds the largest x whose StageToDevice start is at or before the pixel. At scale
        // 1.5, pixel 2 gives ceil(2.5 / 1.5) - 1 = 1, and pixel 1 gives ceil(1.0) - 1 = 0.
        const int x = static_cast<int>(std::ceil((pixel + 0.5) / placement.Scale)) - 1;
        // The clamp keeps the result in range even when rounding at the far edge would give size.
        return std::clamp(x, 0, size - 1);
    };
    return QPoint(stage(column, kStageWidth), stage(row, kStageHeight));
}

// The size is in logical pixels, so the device pixel ratio plays no part.
QSize AreaForZoom(int factor) { return QSize(kStageWidth * factor, kStageHeight * factor); }
