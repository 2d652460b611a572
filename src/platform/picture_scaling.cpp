#include "platform/picture_scaling.h"

#include "platform/large_image.h"
#include "platform/stored_picture.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// One device pixel's share of the picture along one axis: the picture pixel
// First, blended with the next one by Next / kWhole where the device pixel
// reaches over their seam (it never covers more than two at an enlargement).
struct Share {
    int First;
    int Next;
};
constexpr int kWhole = 256;

// The shares of the device pixels across length device pixels for a line
// of pictureLength pixels, each taken as factor blocks: device pixel d
// covers the blocks from d * blocks / length to (d + 1) * blocks / length,
// counted here in 1/length of a block so that the sums stay whole.
std::vector<Share> Shares(int pictureLength, int length, int factor)
{
    const std::int64_t blocks = std::int64_t{pictureLength} * factor;
    const std::int64_t pixelSpan = std::int64_t{factor} * length;  // one picture pixel, in those units
    std::vector<Share> shares(static_cast<std::size_t>(length));
    for (int d = 0; d < length; ++d) {
        const std::int64_t from = d * blocks;
        const std::int64_t to = from + blocks;
        const int first = static_cast<int>(from / pixelSpan);
        const std::int64_t seam = (first + 1) * pixelSpan;
        if (to <= seam || first + 1 >= pictureLength) {
            shares[d] = {std::min(first, pictureLength - 1), 0};
            continue;
        }
        shares[d] = {first, static_cast<int>(((to - seam) * kWhole + blocks / 2) / blocks)};
    }
    return shares;
}

// a and b blended, b by weight / kWhole, each of the four 8-bit channels
// (premultiplied where there is alpha, so that they blend as they are).
inline std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weight)
{
    const std::uint32_t keep = kWhole - weight;
    const std::uint32_t redBlue = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
    const std::uint32_t alphaGreen = (((a >> 8) & 0xff00ffu) * keep + ((b >> 8) & 0xff00ffu) * weight) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

void ScaleLine(const std::uint32_t* picture, const std::vector<Share>& shares, std::uint32_t* line)
{
    for (std::size_t d = 0; d < shares.size(); ++d) {
        const Share s = shares[d];
        line[d] = s.Next ? Blend(picture[s.First], picture[s.First + 1], s.Next) : picture[s.First];
    }
}

// The rows from..to of the picture in blocks: each device row is one picture
// row scaled, or two blended at a seam; a row like the one above is copied.
void ScaleRows(const QImage& source, const std::vector<Share>& across, const std::vector<Share>& down, uchar* scaled,
               qsizetype stride, int from, int to)
{
    const auto row = [&source](int y) { return reinterpret_cast<const std::uint32_t*>(source.constScanLine(y)); };
    std::vector<std::uint32_t> upper(across.size()), lower(across.size());
    const std::size_t lineBytes = across.size() * sizeof(std::uint32_t);
    for (int y = from; y < to; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(scaled + y * stride);
        const Share s = down[y];
        if (s.Next == 0) {
            if (y > from && down[y - 1].Next == 0 && down[y - 1].First == s.First)
                std::memcpy(line, scaled + (y - 1) * stride, lineBytes);
            else
                ScaleLine(row(s.First), across, line);
            continue;
        }
        ScaleLine(row(s.First), across, upper.data());
        ScaleLine(row(s.First + 1), across, lower.data());
        for (std::size_t x = 0; x < across.size(); ++x)
            line[x] = Blend(upper[x], lower[x], s.Next);
    }
}

// The rows from..to of the picture at a whole factor: each picture pixel a
// block of factor x factor device pixels, each device row after a block's
// first a copy of the one above.
void EnlargeRows(const QImage& source, int factor, uchar* scaled, qsizetype stride, int from, int to)
{
    const int width = source.width();
    const std::size_t lineBytes = std::size_t(width) * factor * sizeof(std::uint32_t);
    for (int y = from; y < to; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(scaled + y * stride);
        if (y % factor != 0 && y > from) {
            std::memcpy(line, scaled + (y - 1) * stride, lineBytes);
            continue;
        }
        const auto* picture = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y / factor));
        for (int x = 0; x < width; ++x)
            std::fill_n(line + x * factor, factor, picture[x]);
    }
}

// Rows per band of a picture scaled on several threads: a 4K screen's
// largest picture makes some sixteen.
constexpr int kRowsPerBand = 128;

// Runs work over rows 0..rows in bands, on this thread and on as many of
// Qt's pool threads as are free now: a large picture takes a fraction of
// the time where the machine has cores to spare, and as long as on one
// thread where it has none. This thread waits only for bands already begun.
void InBands(int rows, const std::function<void(int, int)>& work)
{
    const int bands = (rows + kRowsPerBand - 1) / kRowsPerBand;
    std::atomic<int> next{0};
    const auto takeBands = [&] {
        for (int band = next++; band < bands; band = next++)
            work(band * kRowsPerBand, std::min(rows, (band + 1) * kRowsPerBand));
    };
    QSemaphore helpersDone;
    int helpers = 0;
    QThreadPool* pool = QThreadPool::globalInstance();
    while (helpers + 1 < std::min(bands, pool->maxThreadCount()) && pool->tryStart([&] {
        takeBands();
        helpersDone.release();
    }))
        ++helpers;
    takeBands();
    helpersDone.acquire(helpers);
}

// Sharp pixels in one pass at the final size, in blocks of factor: at that
// whole factor each picture pixel is a block, between whole factors no
// enlarged picture is made.
QImage ScaleInBlocks(const QImage& picture, QSize size, int factor)
{
    const QImage source = PaintReady(picture);
    QImage scaled = NewLargeImage(size, source.format());
    if (scaled.isNull())
        return scaled;
    // The rows are written through one pointer taken here: the image is not
    // touched from the other threads.
    uchar* bits = scaled.bits();
    const qsizetype stride = scaled.bytesPerLine();
    if (size == source.size() * factor) {
        InBands(size.height(), [&](int from, int to) { EnlargeRows(source, factor, bits, stride, from, to); });
        return scaled;
    }
    const std::vector<Share> across = Shares(source.width(), size.width(), factor);
    const std::vector<Share> down = Shares(source.height(), size.height(), factor);
    InBands(size.height(), [&](int from, int to) { ScaleRows(source, across, down, bits, stride, from, to); });
    return scaled;
}

}  // namespace

QImage ScalePicture(const QImage& picture, QSize size, PictureFilter filter)
{
    if (picture.isNull() || size.isEmpty() || picture.size() == size)
        return picture;
    if (filter == PictureFilter::Smooth)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const int width = picture.width();
    const int height = picture.height();
    // Whole factors that differ between the two ways: Qt's fast scaling's blocks.
    if (size.width() % width == 0 && size.height() % height == 0 && size.width() / width != size.height() / height)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (size.width() < width || size.height() < height)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // In blocks of the next whole factor; at a whole factor the same both
    // ways, the blocks pixel for pixel as Qt's fast scaling makes them, but
    // in bands and copied rows, several times quicker on a large screen.
    const int factor = std::max((size.width() + width - 1) / width, (size.height() + height - 1) / height);
    return ScaleInBlocks(picture, size, factor);
}
