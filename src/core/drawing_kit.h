#pragma once
// The kit every screen paints with: the game's colour table, its three font
// sizes, filled boxes, pictures and centred text. The buttons are painted
// from each screen's button table (screen_button.h).

#include "core/canvas.h"
#include "core/picture_id.h"
#include "core/screen_region.h"

#include <string>
#include <string_view>

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kButtonGrey{192, 192, 192};
constexpr Rgb kTownGreen{0, 128, 0};  // also the duel's grass
constexpr Rgb kPageColour{230, 209, 117};
constexpr Rgb kSky{62, 184, 242};
constexpr Rgb kGroundBand{170, 139, 111};
constexpr Rgb kBarGreen{0, 255, 0};
constexpr Rgb kBarYellow{255, 255, 0};
constexpr Rgb kBarRed{255, 0, 0};
constexpr Rgb kMoneyPlaque{215, 183, 117};
constexpr Rgb kShopPanel{253, 220, 164};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFontRed{255, 0, 0};

// The eleven colours the brush takes; any other triple keeps the brush as it was.
constexpr Rgb kBrushColours[] = {
    kBlack, kButtonGrey, kTownGreen, kPageColour, kSky, kGroundBand,
    kBarGreen, kBarYellow, kBarRed, kMoneyPlaque, kShopPanel,
};

// Cell heights of the font kinds 1..3; any other kind keeps the height.
constexpr int kFontHeights[] = {24, 16, 14};

void SetBrushRGB(Canvas& canvas, int red, int green, int blue);
inline void SetBrushRGB(Canvas& canvas, Rgb c) { SetBrushRGB(canvas, c.R, c.G, c.B); }
// Fills the box (right and bottom excluded) in a colour of the brush table;
// any other colour fills with the brush as it was.
void FillBox(Canvas& canvas, const TRect& box, Rgb colour);
void SetGameFont(Canvas& canvas, int kind);
void DrawResourceBitmap(Canvas& canvas, TPictureId id, int left, int top);
// Draws text centred on x (x - width / 2) at y.
void TextOutCentred(Canvas& canvas, int centreX, int y, std::string_view text);
// The text as it fits a column of the given width in the canvas's current
// font: whole when it fits, else as many whole characters as fit with "..."
// after them, so that a long name stops before the next column's text.
std::string FitToWidth(Canvas& canvas, std::string_view text, int width);
// A text of a column laid out for the English: the English whole, as the
// screen was laid out for it; a translation as it fits the column's width.
std::string ColumnText(Canvas& canvas, std::string_view text, bool translated, int width);
