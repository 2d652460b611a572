#include "platform/stored_picture.h"

#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>

namespace {

// The header as the painter writes it, in the byte order of the machine that
// reads it: the tag read in the other order fails the check, where the pixel
// words would be wrong.
struct Header {
    std::uint32_t Tag;
    std::uint16_t Width, Height;
    std::uint32_t Format;
    std::uint32_t BytesPerLine;
};
static_assert(sizeof(Header) == 16, "the rows start 16 bytes in");

constexpr std::uint32_t kTag = 0x5a505831;  // "ZPX1"

bool IsStoredFormat(std::uint32_t format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage PaintReady(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

QByteArray StorePicture(const QImage& picture)
{
    const QImage ready = PaintReady(picture);
    const Header header{kTag, static_cast<std::uint16_t>(ready.width()), static_cast<std::uint16_t>(ready.height()),
                        static_cast<std::uint32_t>(ready.format()), static_cast<std::uint32_t>(ready.width() * 4)};
    QByteArray stored(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < ready.height(); ++y)
        stored.append(reinterpret_cast<const char*>(ready.constScanLine(y)), header.BytesPerLine);
    return stored;
}

QImage ReadStoredPicture(const uchar* bytes, qsizetype size)
{
    Header header;
    if (bytes == nullptr || size < static_cast<qsizetype>(sizeof header))
        return {};
    std::memcpy(&header, bytes, sizeof header);
    if (header.Tag != kTag || !IsStoredFormat(header.Format) || header.Width == 0 || header.Height == 0 ||
        header.BytesPerLine != header.Width * 4u ||
        size != static_cast<qsizetype>(sizeof header + std::size_t{header.BytesPerLine} * header.Height))
        return {};
    const uchar* rows = bytes + sizeof header;
    const auto format = static_cast<QImage::Format>(header.Format);
    if (reinterpret_cast<std::uintptr_t>(rows) % alignof(std::uint32_t) == 0)
        return QImage(rows, header.Width, header.Height, header.BytesPerLine, format);
    // Rows off their word boundary are no picture Qt can paint from: copied.
    QImage copy(header.Width, header.Height, format);
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), rows + std::size_t{header.BytesPerLine} * y, header.BytesPerLine);
    return copy;
}

QImage StoredPicture(int id)
{
    const QResource resource(QStringLiteral(":/pixels/%1.raw").arg(id));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return ReadStoredPicture(resource.data(), resource.size());
    // A build that compressed the pictures after all: unpacked and copied,
    // as the unpacked bytes do not stay.
    const QByteArray unpacked = resource.uncompressedData();
    return ReadStoredPicture(reinterpret_cast<const uchar*>(unpacked.constData()), unpacked.size()).copy();
}
