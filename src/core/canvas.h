#pragma once
// The surface a screen paints on: the window's persistent 800 x 600 image in
// the window, an offscreen image in the script mode, a recorder in tests.
// Screens do not call it directly for colours and fonts: they go through the
// drawing kit (drawing_kit.h), which holds the game's colour and font rules.

#include "core/translatable.h"

#include <cstdint>
#include <string_view>

struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

// A canvas answers the texts it is to draw in the player's language
// (TextSource): the window and the script mode share it.
class Canvas : public TextSource {
public:
    virtual ~Canvas() = default;

    virtual void SetBrushColor(Rgb colour) = 0;
    // Fills x left..right-1, y top..bottom-1 with the brush colour.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // The game's font ("Arial" metrics) at a cell height in pixels.
    virtual void SetFontHeight(int pixels) = 0;
    virtual void SetFontColor(Rgb colour) = 0;
    // Draws UTF-8 text with its cell's top left corner at (x, y), opaque: the
    // cell is filled with the brush colour first.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    // Draws picture id of the catalogue opaque at (left, top); a missing
    // picture draws nothing.
    virtual void DrawBitmap(int id, int left, int top) = 0;
    // Copies the part (srcLeft, srcTop)-(srcRight, srcBottom) of picture id
    // to the rectangle (left, top)-(right, bottom) of the same size.
    virtual void CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom,
                                int left, int top, int right, int bottom) = 0;
};
