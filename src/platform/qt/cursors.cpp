#include "platform/qt/cursors.h"

#include "platform/png_resource.h"
#include "platform/stage_geometry.h"

#include <QPixmap>
#include <QString>

#include <algorithm>

namespace {

struct TCursorPicture {
    int HotX, HotY;
    Qt::CursorShape StandIn;
};

// By index 1..4: the hot spots of the pictures (32 x 32).
constexpr TCursorPicture kCursors[] = {
    {16, 2, Qt::UpArrowCursor},
    {16, 30, Qt::SizeVerCursor},
    {23, 4, Qt::PointingHandCursor},
    {23, 4, Qt::ForbiddenCursor},
};

// Pointer images much larger than this are refused by some X servers.
constexpr double kLargestCursorScale = 4.0;

}  // namespace

QCursor GameCursor(int index, double scale, double ratio, PictureFilter filter)
{
    if (index < 1 || index > 4)
        return QCursor(Qt::ArrowCursor);
    const TCursorPicture& c = kCursors[index - 1];
    const QImage picture = ReadPngResource(QStringLiteral(":/cursors/%1.png").arg(index));
    if (picture.isNull())
        return QCursor(c.StandIn);
    if (scale == 1.0 && ratio == 1.0)
        return QCursor(QPixmap::fromImage(picture), c.HotX, c.HotY);
    scale = std::clamp(scale, 0.5, kLargestCursorScale);
    const QSize size(StageToDevice(picture.width(), scale), StageToDevice(picture.height(), scale));
    QPixmap scaled = QPixmap::fromImage(ScalePicture(picture, size, filter));
    scaled.setDevicePixelRatio(ratio);
    // The hot spot in the pixmap's own pixels (the X platform plugin takes it
    // so, at every ratio): the middle of the hot pixel's block.
    const auto hot = [&](int x) { return (StageToDevice(x, scale) + StageToDevice(x + 1, scale)) / 2; };
    return QCursor(scaled, hot(c.HotX), hot(c.HotY));
}
