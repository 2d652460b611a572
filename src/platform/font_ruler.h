#pragma once
// Text widths at the game font's sizes without loading a font of each size.
// Every new size of a QFont goes through the system's font matching (some
// 0.3 ms); a raw copy of a face already loaded is resized without it, and
// gives the same line heights and, for plain text, the same advances (the
// game's font has no kerning and no ligatures). A text that shaping could
// change (a soft hyphen, other scripts, characters the face lacks) is left
// to the font itself.

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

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

private:
    std::optional<int> WidthAtItsSize(const QString& text) const;

    QRawFont raw_;
    bool measuresWidths_ = false;
    QHash<int, int> sizes_;  // pixel size by cell height
};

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
