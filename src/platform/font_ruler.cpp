#include "platform/font_ruler.h"

#include <QFontMetrics>

#include <cmath>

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

FontRuler::FontRuler(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font))
{
    if (!raw_.isValid())
        return;
    faces_.insert(font.pixelSize(), raw_);
    const QFontMetrics metrics(font);
    const QString sample = QString::fromLatin1(kSample);
    const auto line = LineOn(raw_, sample);
    matchesFont_ = LineHeight(font.pixelSize()) == metrics.height() && line &&
                   line->Width == metrics.horizontalAdvance(sample);
}

const QRawFont& FontRuler::FaceAt(int pixelSize)
{
    auto found = faces_.find(pixelSize);
    if (found == faces_.end())
        found = faces_.insert(pixelSize, ResizedCopy(pixelSize));
    return *found;
}

QRawFont FontRuler::ResizedCopy(int pixelSize) const
{
    QRawFont face = raw_;
    face.setPixelSize(pixelSize);
    return face;
}

int FontRuler::LineHeight(int pixelSize)
{
    // A size not kept is measured on a resized copy, which loads no font.
    const auto found = faces_.constFind(pixelSize);
    const QRawFont face = found != faces_.constEnd() ? *found : ResizedCopy(pixelSize);
    return qRound(face.ascent()) + qRound(face.descent());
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
    const auto line = Glyphs(cellHeight, text);
    return line ? std::optional<int>(line->Width) : std::nullopt;
}

std::optional<FontRuler::Line> FontRuler::Glyphs(int cellHeight, const QString& text)
{
    return DeviceGlyphs(cellHeight, 1.0, text);
}

std::optional<FontRuler::Line> FontRuler::DeviceGlyphs(int cellHeight, double scale, const QString& text)
{
    if (!matchesFont_)
        return std::nullopt;
    const int stageSize = PixelSize(cellHeight);
    int size = PixelSizeOnDevice(stageSize, scale);
    std::optional<Line> line = LineOn(FaceAt(size), text);
    if (!line || size == stageSize)
        return line;
    // The font's hinting can make a line wider at the device's size than
    // the stage's line scaled ("Open Game" at 1.25 reaches its button's
    // edge): the next smaller size keeps it to its room.
    const int room = static_cast<int>(std::floor(LineOn(FaceAt(stageSize), text)->Width * scale));
    while (line->Width > room && size > 1)
        line = LineOn(FaceAt(--size), text);
    return line;
}

std::optional<FontRuler::Line> FontRuler::GlyphsAtSize(int pixelSize, const QString& text)
{
    if (!matchesFont_)
        return std::nullopt;
    return LineOn(FaceAt(pixelSize), text);
}

std::optional<FontRuler::Line> FontRuler::LineOn(const QRawFont& face, const QString& text)
{
    if (!IsPlain(text))
        return std::nullopt;
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    for (const quint32 glyph : glyphs)
        if (glyph == 0)
            return std::nullopt;
    // Each glyph where the one before it ends: the font's advances, as its
    // own layout places them without kerning.
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : face.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    Line line;
    line.Glyphs.setRawFont(face);
    line.Glyphs.setGlyphIndexes(glyphs);
    line.Glyphs.setPositions(positions);
    line.Ascent = qRound(face.ascent());
    line.Width = qRound(x);
    return line;
}
