#include "platform/qt/cursors.h"

#include <QPixmap>
#include <QString>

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

}  // namespace

QCursor GameCursor(int index)
{
    if (index < 1 || index > 4)
        return QCursor(Qt::ArrowCursor);
    const TCursorPicture& c = kCursors[index - 1];
    const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(index));
    if (picture.isNull())
        return QCursor(c.StandIn);
    return QCursor(picture, c.HotX, c.HotY);
}
