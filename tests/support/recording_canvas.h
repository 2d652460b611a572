#pragma once
// A canvas for screen tests: records every fill with its colour, every text
// with its place, font height, font colour and background, every picture and
// every copied piece of a picture, in the order drawn.

#include "core/canvas.h"
#include "support/fake_host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordingCanvas : public Canvas {
public:
    struct Fill {
        int Left, Top, Right, Bottom;  // right and bottom excluded
        Rgb Colour;
    };
    struct Text {
        int X, Y;
        std::string Value;
        int Height;
        Rgb Colour;
        Rgb Background;
    };
    struct Picture {
        int Id, Left, Top;
    };
    struct PictureCopy {
        int Id, SrcLeft, SrcTop, SrcRight, SrcBottom, Left, Top, Right, Bottom;
    };
    enum class Op { Fill, Text, Picture, Copy };

    void SetBrushColor(Rgb colour) override { Brush = colour; }
    void FillRect(int left, int top, int right, int bottom) override;
    void SetFontHeight(int pixels) override { FontHeight = pixels; }
    void SetFontColor(Rgb colour) override { FontColour = colour; }
    void TextOut(int x, int y, std::string_view text) override;
    // Eight pixels a byte unless a test says otherwise: enough to check
    // where centred texts go and where long ones are cut.
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * PixelsPerByte; }
    void DrawBitmap(int id, int left, int top) override;
    void CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top, int right,
                        int bottom) override;

    // The colour the fills leave at a pixel (the last fill covering it), if any.
    std::optional<Rgb> FillColourAt(int x, int y) const;
    // The first text drawn with this value, or nullptr.
    const Text* FindText(std::string_view value) const;
    // The first text drawn at (x, y), or nullptr.
    const Text* TextAt(int x, int y) const;
    std::vector<std::string> TextValues() const;
    void Clear();

    int PixelsPerByte = 8;
    Rgb Brush{};
    Rgb FontColour{};
    int FontHeight = 0;
    std::vector<Fill> Fills;
    std::vector<Text> Texts;
    std::vector<Picture> Pictures;
    std::vector<PictureCopy> Copies;
    std::vector<Op> Order;
};

// A fake host whose window records like the canvas above; each message box
// notes how many texts the window had received when it opened.
class RecordingHost : public FakeHost {
public:
    Canvas& WindowCanvas() override { return Screen; }
    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                          MsgIcon icon) override;

    RecordingCanvas Screen;
    std::vector<std::size_t> WindowTextsAtMessage;
};
