#pragma once
// The kit every screen paints with: the game's colour table, its three font
// sizes, filled boxes, the standard buttons and the common page frame.

#include "core/canvas.h"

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
void FillBox(Canvas& canvas, int left, int top, int right, int bottom, int red, int green, int blue);
inline void FillBox(Canvas& canvas, int left, int top, int right, int bottom, Rgb c)
{
    FillBox(canvas, left, top, right, bottom, c.R, c.G, c.B);
}
void SetGameFont(Canvas& canvas, int kind);
void DrawResourceBitmap(Canvas& canvas, int id, int left, int top);

// The standard large button (120 x 60, grey face inset by 3) without label;
// the label is the screen's, at its own x, 17 below the top.
void DrawLargeButtonFrame(Canvas& canvas, int left, int top);
// A large button with its label in font kind 1 (the font must be set).
void DrawLargeButton(Canvas& canvas, int left, int top, int labelX, std::string_view label);
// A small button of the given size with a 2-pixel inset face, label at
// (left + 5, top + 2) in the current font (the shop's buttons).
void DrawSmallButton(Canvas& canvas, int left, int top, int right, int bottom, std::string_view label);
// The common start of the ranking and mage info screens.
void DrawPageFrame(Canvas& canvas);
// Draws text centred on x (x - width / 2) at y.
void TextOutCentred(Canvas& canvas, int centreX, int y, std::string_view text);
