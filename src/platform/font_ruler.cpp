#include "platform/font_ruler.h"

#include <QFontMetrics>

namespace {

// What the font's layout measures as the ruler does: the Latin-1 letters,
// digits and signs the game writes (all but the soft hyphen, which shaping
// hides).
bool IsPlain(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad || u > 0xff)
            return false;
    }
    return true;
}

// A text with capitals, descenders, digits and signs, to compare the ruler
// with the font.
constexpr const char* kSample = "Tournament: 1234 $, Quinn's gift! jWfy";

}  // namespace

FontRuler::FontRuler(const QFont& font) : raw_(QRawFont::fromFont(font))
{
    if (!raw_.isValid())
        return;
    const QFontMetrics metrics(font);
    const QString sample = QString::fromLatin1(kSample);
    measuresWidths_ = LineHeight(font.pixelSize()) == metrics.height() &&
                      WidthAtItsSize(sample) == metrics.horizontalAdvance(sample);
}

int FontRuler::LineHeight(int pixelSize)
{
    raw_.setPixelSize(pixelSize);
    return qRound(raw_.ascent()) + qRound(raw_.descent());
}

int FontRuler::PixelSize(int cellHeight)
{
    auto found = sizes_.find(cellHeight);
    if (found == sizes_.end())
        found = sizes_.insert(cellHeight, LargestFittingSize(FirstSizeToTry(cellHeight), cellHeight,
                                                             [this](int pixels) { return LineHeight(pixels); }));
    return *found;
}

std::optional<int> FontRuler::Width(int cellHeight, const QString& text)
{
    if (!measuresWidths_)
        return std::nullopt;
    const int size = PixelSize(cellHeight);
    raw_.setPixelSize(size);
    return WidthAtItsSize(text);
}

std::optional<int> FontRuler::WidthAtItsSize(const QString& text) const
{
    if (!IsPlain(text))
        return std::nullopt;
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    for (const quint32 glyph : glyphs)
        if (glyph == 0)
            return std::nullopt;
    qreal width = 0;
    for (const QPointF& advance : raw_.advancesForGlyphIndexes(glyphs))
        width += advance.x();
    return qRound(width);
}
