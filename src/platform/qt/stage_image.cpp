#include "platform/qt/stage_image.h"

#include "platform/large_image.h"

#include <cstddef>

namespace {

// Four times an 8K screen: a stage larger than this is a size gone wrong,
// not one to try to allocate.
constexpr std::size_t kMostBytes = std::size_t{4} * 7680 * 4320 * 4;

}  // namespace

QImage NewStageImage(QSize size)
{
    constexpr QImage::Format kFormat = QImage::Format_RGB32;
    if (!size.isEmpty() && std::size_t(size.width()) * std::size_t(size.height()) * 4 > kMostBytes)
        return QImage();
    return NewLargeImage(size, kFormat);
}
