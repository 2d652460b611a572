#pragma once
// The game's canvas on an 800 x 600 image: the window shows the image, the
// script mode saves it as its screenshots.

#include "core/canvas.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>

#include <functional>

class ImageCanvas : public Canvas {
public:
    // Draws on image, which must outlive the canvas. changed is called after
    // every drawing operation (the window then shows the image again).
    explicit ImageCanvas(QImage& image, std::function<void()> changed = {});

    void SetBrushColor(Rgb colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void SetFontHeight(int pixels) override;
    void SetFontColor(Rgb colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void DrawBitmap(int id, int left, int top) override;
    void CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top, int right,
                        int bottom) override;

    // The game's font for a character cell height: the largest pixel size
    // whose line height (ascent + descent) is at most that height. Liberation
    // Sans reaches 14 and 16 exactly; for 24 its line is 23 pixels high (the
    // next size makes 25), and the text's opaque cell is still filled 24
    // pixels high, the height the screens are laid out for.
    static QFont GameFont(int cellHeight);

private:
    // Picture id of the program's resources; a null image when it is missing.
    const QImage& Picture(int id);
    void Changed();

    QImage& image_;
    std::function<void()> changed_;
    QColor brush_ = Qt::white;
    QColor fontColour_ = Qt::black;
    QFont font_;
    int cellHeight_;
    // Loaded once each: the fonts and pictures never change while the game runs.
    QHash<int, QFont> fonts_;
    QHash<int, QImage> pictures_;
};
