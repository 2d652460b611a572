#pragma once
// The window's canvas: draws on the stage image and remembers the drawing
// that still shows, so that a new size of the stage draws the same picture
// again at the new scale, sharp, with the effect frames and other drawing
// made between two paints in place, and without painting the screen anew
// (which would show, say, the duel's counters before their time). It also
// lets a paint of the whole screen draw only where it differs from what the
// stage shows already.

#include "core/canvas.h"
#include "platform/translated_text.h"

#include <QRect>

#include <optional>
#include <string>
#include <vector>

class ImageCanvas;

class StageRecording : public Canvas {
public:
    explicit StageRecording(ImageCanvas& target) : target_(target) {}

    void SetBrushColor(Rgb colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void SetFontHeight(int pixels) override;
    void SetFontColor(Rgb colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void DrawBitmap(int id, int left, int top) override;
    void CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top, int right,
                        int bottom) override;

    // A paint of the whole screen: what is drawn between the two is kept and
    // compared with what the stage shows, and only the part of the stage
    // where they differ is drawn, at the end, in one batch (nothing when the
    // screen looks as it did).
    void BeginPaint();
    void EndPaint();

    // Draws everything that still shows on the target again, in its order,
    // and leaves the target's colours and font as the game last set them.
    // False when too much was drawn since the stage was last covered whole
    // to keep it all: the screen must then be painted anew.
    bool Replay();
    // How many drawing steps are kept (what later drawing covered is let go).
    std::size_t Size() const { return steps_.size(); }

protected:
    std::string Translate(Translatable text, int n) const override { return TranslatedText(text, n); }

private:
    enum class Kind { Fill, Text, Bitmap, BitmapPart };
    struct Step {
        Kind What;
        int Id;                        // picture
        int Left, Top, Right, Bottom;  // where it draws on the stage
        int SrcLeft, SrcTop, SrcRight, SrcBottom;
        std::string Text;
        Rgb Brush, FontColour;
        int FontHeight;
        bool Covers;  // paints every pixel of its rectangle
    };
    // Whether two steps leave the same pixels (the colours and font a step
    // does not use may differ).
    static bool SameDrawing(const Step& a, const Step& b);
    void Record(Step step);
    void Keep(Step step);
    void Draw(const Step& step);
    // Where the step may leave pixels on the stage: its rectangle, and for a
    // text room around its cell for glyphs that reach past it.
    static QRect Reach(const Step& step);

    ImageCanvas& target_;
    std::vector<Step> steps_;
    // During a paint: its steps in order, those covered by later ones left out.
    std::optional<std::vector<Step>> painting_;
    bool complete_ = true;
    Rgb brush_{255, 255, 255};
    Rgb fontColour_{0, 0, 0};
    int fontHeight_ = 16;
};
