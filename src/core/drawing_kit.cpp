#include "core/drawing_kit.h"

#include <algorithm>

void SetBrushRGB(Canvas& canvas, int red, int green, int blue)
{
    const Rgb wanted{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                     static_cast<std::uint8_t>(blue)};
    const bool inRange = red >= 0 && red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255;
    if (inRange && std::find(std::begin(kBrushColours), std::end(kBrushColours), wanted) != std::end(kBrushColours))
        canvas.SetBrushColor(wanted);
}

void FillBox(Canvas& canvas, int left, int top, int right, int bottom, int red, int green, int blue)
{
    SetBrushRGB(canvas, red, green, blue);
    canvas.FillRect(left, top, right, bottom);
}

void SetGameFont(Canvas& canvas, int kind)
{
    if (kind >= 1 && kind <= 3)
        canvas.SetFontHeight(kFontHeights[kind - 1]);
}

void DrawResourceBitmap(Canvas& canvas, int id, int left, int top)
{
    canvas.DrawBitmap(id, left, top);
}

void DrawLargeButtonFrame(Canvas& canvas, int left, int top)
{
    FillBox(canvas, left, top, left + 120, top + 60, kBlack);
    FillBox(canvas, left + 3, top + 3, left + 117, top + 57, kButtonGrey);
}

void DrawLargeButton(Canvas& canvas, int left, int top, int labelX, std::string_view label)
{
    DrawLargeButtonFrame(canvas, left, top);
    canvas.TextOut(labelX, top + 17, label);
}

void DrawSmallButton(Canvas& canvas, int left, int top, int right, int bottom, std::string_view label)
{
    FillBox(canvas, left, top, right, bottom, kBlack);
    FillBox(canvas, left + 2, top + 2, right - 2, bottom - 2, kButtonGrey);
    canvas.TextOut(left + 5, top + 2, label);
}

void DrawPageFrame(Canvas& canvas)
{
    FillBox(canvas, 0, 0, 800, 600, kPageColour);
    SetGameFont(canvas, 1);
    FillBox(canvas, 50, 475, 170, 535, kBlack);
    FillBox(canvas, 53, 478, 167, 532, kButtonGrey);
}

void TextOutCentred(Canvas& canvas, int centreX, int y, std::string_view text)
{
    canvas.TextOut(centreX - canvas.TextWidth(text) / 2, y, text);
}
