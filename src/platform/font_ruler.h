#pragma once
// The game font's sizes, widths and glyphs with the least work. Every new
// size of a QFont goes through the system's font matching (counted at the
// start, some 2 million instructions: 3 % of the minimal Qt program's), so
// the font is loaded once, at the ruler's own size, and every other size is a
// resized raw copy of that face: the same face and the same rendering
// settings at another size, which draws the same pixels as the font loaded
// at that size. And every text a QFont lays out goes through
// shaping; plain text is measured and drawn from the face's glyphs and
// advances instead, which are the same (the game's font has no kerning and
// no ligatures). A text that shaping could change (a soft hyphen, other
// scripts, characters the face lacks) is left to the font itself.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

class FontRuler {
public:
    // A ruler of the font's face. It measures nothing when its measures of
    // the font's own size are not the font's.
    explicit FontRuler(const QFont& font);

    bool IsValid() const { return raw_.isValid(); }
    // The largest pixel size whose line (ascent + descent) fits the cell
    // height (at least 1).
    int PixelSize(int cellHeight);
    // The line height of the face at a pixel size.
    int LineHeight(int pixelSize);
    // The width of the text at the pixel size for the cell height; nothing
    // where only the font can tell.
    std::optional<int> Width(int cellHeight, const QString& text);

    // A line of text as the font lays it out: its glyphs placed along the
    // baseline from its left end, the baseline's distance from the top of
    // the cell (the font's ascent), and its width.
    struct Line {
        QGlyphRun Glyphs;
        int Ascent = 0;
        int Width = 0;
    };
    // The text's line at the pixel size for the cell height; nothing where
    // only the font can tell.
    std::optional<Line> Glyphs(int cellHeight, const QString& text);
    // The text's line as the font lays it out at its size on a stage drawn
    // at scale (PixelSizeOnDevice, or smaller where the line would be wider
    // than the stage's line scaled), in device pixels. A line laid out at the
    // stage's size and scaled would put the glyphs that the font draws at
    // the device's size at the stage size's advances, scaled: letters that
    // touch ("MP") and gaps inside words.
    std::optional<Line> DeviceGlyphs(int cellHeight, double scale, const QString& text);
    // The text's line at a pixel size, not fitted to any room.
    std::optional<Line> GlyphsAtSize(int pixelSize, const QString& text);

private:
    // The font's face at a pixel size, for widths and glyphs, kept with the
    // glyphs drawn from it.
    const QRawFont& FaceAt(int pixelSize);
    // The raw face resized: an engine of its own, without loading the font
    // at that size.
    QRawFont ResizedCopy(int pixelSize) const;
    // The line of a plain text on the face, all its glyphs in the face;
    // nothing otherwise.
    static std::optional<Line> LineOn(const QRawFont& face, const QString& text);

    QFont font_;
    // The face at the font's size; resized copies of it measure line heights
    // without loading the font at each size tried.
    QRawFont raw_;
    // Whether the raw face measures as the font does; only then is it used.
    bool matchesFont_ = false;
    QHash<int, int> sizes_;  // pixel size by cell height
    QHash<int, QRawFont> faces_;  // the face by pixel size
};

// The font's pixel size on a stage drawn at scale (device pixels per stage
// pixel): whole pixels, at which its hinting places and shapes every glyph,
// and never more than the stage's size scaled, so that a line keeps to the
// room that the stage's layout gave it (at 1.75 the next whole size would
// run a long calendar name into its class letter).
inline int PixelSizeOnDevice(int pixelSize, double scale)
{
    return std::max(1, static_cast<int>(std::floor(pixelSize * scale + 1e-9)));
}

// Up to this size in device pixels the text is laid out by the font at its
// size on the device, whose hinting decides the glyphs' shapes and advances
// there. Qt draws such glyphs from its glyph cache, the same from a font as
// from a raw copy of its face, wherever they stand; larger ones it draws as
// outlines, which are not quite the same pixels at another place, and which
// it draws the same only from its cache of transformed glyphs, the font at
// the stage's size scaled. Their letters are large enough that the stage's
// advances, scaled, space them well.
constexpr int kLargestDeviceGlyph = 56;

// Where the search for a cell height's pixel size starts: Liberation Sans's
// line is some 1.15 times its pixel size.
constexpr int FirstSizeToTry(int cellHeight) { return cellHeight * 7 / 8 > 1 ? cellHeight * 7 / 8 : 1; }

// The largest pixel size, searched from a guess, whose line is at most the
// cell's height (at least 1); line heights grow with the pixel size.
template <typename LineHeightOf>
int LargestFittingSize(int guess, int cellHeight, LineHeightOf lineHeight)
{
    int chosen = guess;
    while (chosen > 1 && lineHeight(chosen) > cellHeight)
        --chosen;
    while (chosen < cellHeight * 2 && lineHeight(chosen + 1) <= cellHeight)
        ++chosen;
    return chosen;
}
