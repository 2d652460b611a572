/*
 * Holds each finished picture twice under its id: as the 16-colour indexed image and as an ARGB
 * copy for drawing. Finish reduces a painting and hands it to FinishIndexed, which checks it
 * against the catalogue's size and the 16-colour limit before storing. Picture and Indexed throw
 * for ids not yet finished, so a picture that uses others must be painted after them.
 * ChoosePalette and MapToPalette let several paintings share one palette.
 */
#include "studio.h"

#include "catalogue.h"

#include <stdexcept>

void Studio::Finish(int id, const QImage& painting, const std::vector<QRgb>& keep, Dither dither)
{
    FinishIndexed(id, ReduceColours(painting, keep, 16, dither));
}

void Studio::FinishIndexed(int id, const QImage& indexed)
{
    const PictureSize size = SizeOf(id);
    if (size.Width != indexed.width() || size.Height != indexed.height())
        throw std::runtime_error("picture " + std::to_string(id) + " is " + std::to_string(indexed.width()) + " x " +
                                 std::to_string(indexed.height()) + ", not " + std::to_string(size.Width) + " x " +
                                 std::to_string(size.Height));
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 16)
        throw std::runtime_error("picture " + std::to_string(id) + " is not reduced to 16 colours");
    // Finishing an id again replaces both stored copies.
    indexed_[id] = indexed;
    colour_[id] = indexed.convertToFormat(QImage::Format_ARGB32);
}

const QImage& Studio::Picture(int id) const
{
    const auto found = colour_.find(id);
    if (found == colour_.end())
        throw std::runtime_error("picture " + std::to_string(id) + " is needed before it is painted");
    return found->second;
}

const QImage& Studio::Indexed(int id) const
{
    const auto found = indexed_.find(id);
    if (found == indexed_.end())
        throw std::runtime_error("picture " + std::to_string(id) + " is needed before it is painted");
    return found->second;
}

std::vector<QRgb> ChoosePalette(const std::vector<QImage>& paintings, const std::vector<QRgb>& keep, int maxColours)
{
    int width = 0, height = 0;
    for (const auto& p : paintings) {
        width += p.width();
        height = std::max(height, p.height());
    }
    // Side by side on one sheet; the unused corners take the first kept
    // colour, which is in the palette anyway.
    QImage sheet(width, height, QImage::Format_ARGB32);
    // With keep empty, the unused corners are black.
    sheet.fill(keep.empty() ? qRgb(0, 0, 0) : keep.front());
    QPainter p(&sheet);
    int x = 0;
    for (const auto& painting : paintings) {
        p.drawImage(x, 0, painting);
        x += painting.width();
    }
    p.end();
    // PaletteFor sees the one combined sheet, so the palette serves all the paintings at once.
    return PaletteFor(sheet, keep, maxColours);
}

QImage MapToPalette(const QImage& painting, const std::vector<QRgb>& palette)
{
    return MapColours(painting, palette);
}
