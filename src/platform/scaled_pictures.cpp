#include "platform/scaled_pictures.h"

#include "platform/kilobyte_cache.h"

#include <algorithm>

QImage ScalePicture(const QImage& picture, QSize size, PictureFilter filter)
{
    if (picture.isNull() || size.isEmpty() || picture.size() == size)
        return picture;
    if (filter == PictureFilter::Smooth)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const int width = picture.width();
    const int height = picture.height();
    if (size.width() % width == 0 && size.height() % height == 0)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (size.width() < width || size.height() < height)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Between whole factors: blocks of the next whole factor, brought down
    // smoothly, so no picture pixel comes out a device pixel wider than its
    // neighbour and the edges stay sharp.
    const int factor = std::max((size.width() + width - 1) / width, (size.height() + height - 1) / height);
    return picture.scaled(width * factor, height * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QImage& ScaledPictures::Get(int id, const QImage& source, QSize size)
{
    const Key key{id, size.width(), size.height()};
    if (const QImage* found = cache_.object(key))
        return *found;
    QImage scaled = ScalePicture(source, size, filter_);
    const qsizetype bytes = scaled.sizeInBytes();
    return KeepByKilobytes(cache_, key, std::move(scaled), bytes, oversized_);
}

void ScaledPictures::Clear()
{
    cache_.clear();
    oversized_ = QImage();
}

void ScaledPictures::SetFilter(PictureFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    cache_.clear();
}
