/*
 * Puts the game's colour table, font sizes and text layout rules onto Canvas calls. Requests
 * outside the tables are dropped, so the canvas keeps its brush or font as it was.
 */
#include "core/drawing_kit.h"

#include "core/utf8_text.h"

#include <algorithm>

void SetBrushRGB(Canvas& canvas, int red, int green, int blue)
{
    const Rgb wanted{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                     static_cast<std::uint8_t>(blue)};
    // The casts above wrap, so 256 would become 0; without this check (256, 0, 0) would match
    // kBlack.
    const bool inRange = red >= 0 && red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255;
    if (inRange && std::find(std::begin(kBrushColours), std::end(kBrushColours), wanted) != std::end(kBrushColours))
        canvas.SetBrushColor(wanted);
}

void FillBox(Canvas& canvas, const TRect& box, Rgb colour)
{
    // A colour outside kBrushColours is ignored by SetBrushRGB, so the box still fills, in the
    // previous brush.
    SetBrushRGB(canvas, colour);
    canvas.FillRect(box.Left, box.Top, box.Right, box.Bottom);
}

void SetGameFont(Canvas& canvas, int kind)
{
    if (kind >= 1 && kind <= 3)
        canvas.SetFontHeight(kFontHeights[kind - 1]);
}

void DrawResourceBitmap(Canvas& canvas, TPictureId id, int left, int top)
{
    canvas.DrawBitmap(id, left, top);
}

void TextOutCentred(Canvas& canvas, int centreX, int y, std::string_view text)
{
    canvas.TextOut(centreX - canvas.TextWidth(text) / 2, y, text);
}

std::string FitToWidth(Canvas& canvas, std::string_view text, int width)
{
    if (canvas.TextWidth(text) <= width)
        return std::string(text);
    constexpr std::string_view kCut = "...";
    std::u32string characters = DecodeUtf8(text);
    // Drops one character at a time from the end until the text plus dots fits; at 7 pixels a
    // byte, "Alderon" in 40 pixels tries 63, 56, 49, 42, then "Al..." at 35.
    while (!characters.empty()) {
        characters.pop_back();
        // No blank just before the dots.
        while (!characters.empty() && IsUnicodeWhiteSpace(characters.back()))
            characters.pop_back();
        std::string cut = EncodeUtf8(characters) + std::string(kCut);
        if (canvas.TextWidth(cut) <= width)
            return cut;
    }
    // If nothing fits, the dots alone are returned, even when they are wider than the column.
    return std::string(kCut);
}

std::string ColumnText(Canvas& canvas, std::string_view text, bool translated, int width)
{
    return translated ? FitToWidth(canvas, text, width) : std::string(text);
}
