#pragma once
// The game's canvas on an image of the stage: 800 x 600 in the script mode,
// which saves it as its screenshots; in the window the stage's size on the
// screen, in device pixels, drawn at that scale so that text, rectangles and
// bars are as sharp as the screen allows.

#include "core/canvas.h"
#include "platform/scaled_pictures.h"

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

    // Device pixels per stage pixel, and how pictures are scaled to them.
    // The stage keeps its coordinates: the canvas scales what it draws. At
    // scale 1 the image is exactly the 800 x 600 stage.
    void SetScale(double scale, PictureFilter filter);
    double Scale() const { return scale_; }
    // The picture's size on the stage; empty when it is missing. And whether
    // it covers its whole rectangle (no transparent pixels).
    QSize PictureSize(int id);
    bool PictureIsOpaque(int id);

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
    // The stage rectangle (left, top)-(right, bottom) in device pixels.
    QRect ToDevice(int left, int top, int right, int bottom) const;
    // Draws the part source of picture id into the stage rectangle target.
    void DrawPicturePart(int id, const QImage& picture, QRect source, QRect target);

    QImage& image_;
    std::function<void()> changed_;
    QColor brush_ = Qt::white;
    QColor fontColour_ = Qt::black;
    QFont font_;
    int cellHeight_;
    // Loaded once each: the fonts and pictures never change while the game runs.
    QHash<int, QFont> fonts_;
    QHash<int, QImage> pictures_;
    double scale_ = 1.0;
    ScaledPictures scaled_;
};
