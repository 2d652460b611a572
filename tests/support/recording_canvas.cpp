/*
 * Records each drawing call with the brush, font height and colour current at that moment. It also
 * appends the call's kind to Order, so tests can check how fills, texts and pictures interleave,
 * and the lookups search these records. RecordingHost notes the window's text count at each
 * message box, then answers as FakeHost does.
 */
#include "support/recording_canvas.h"

void RecordingCanvas::FillRect(int left, int top, int right, int bottom)
{
    Fills.push_back({left, top, right, bottom, Brush});
    Order.push_back(Op::Fill);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    // The current Brush is kept as the text's background.
    Texts.push_back({x, y, std::string(text), FontHeight, FontColour, Brush});
    Order.push_back(Op::Text);
}

void RecordingCanvas::DrawBitmap(int id, int left, int top)
{
    Pictures.push_back({id, left, top});
    Order.push_back(Op::Picture);
}

void RecordingCanvas::CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top,
                                     int right, int bottom)
{
    Copies.push_back({id, srcLeft, srcTop, srcRight, srcBottom, left, top, right, bottom});
    Order.push_back(Op::Copy);
}

std::optional<Rgb> RecordingCanvas::FillColourAt(int x, int y) const
{
    // Searched from the newest fill, so the last covering fill wins. Red at (0,0,10,10), then blue
    // at (5,5,20,20), gives blue at (7,7), red at (2,2) and nothing at (20,20).
    for (auto it = Fills.rbegin(); it != Fills.rend(); ++it)
        if (x >= it->Left && x < it->Right && y >= it->Top && y < it->Bottom)
            return it->Colour;
    return std::nullopt;
}

const RecordingCanvas::Text* RecordingCanvas::FindText(std::string_view value) const
{
    for (const Text& t : Texts)
        if (t.Value == value)
            return &t;
    return nullptr;
}

const RecordingCanvas::Text* RecordingCanvas::TextAt(int x, int y) const
{
    for (const Text& t : Texts)
        if (t.X == x && t.Y == y)
            return &t;
    return nullptr;
}

std::vector<std::string> RecordingCanvas::TextValues() const
{
    std::vector<std::string> values;
    for (const Text& t : Texts)
        values.push_back(t.Value);
    return values;
}

// The brush and font settings are kept.
void RecordingCanvas::Clear()
{
    Fills.clear();
    Texts.clear();
    Pictures.clear();
    Copies.clear();
    Order.clear();
}

MsgAnswer RecordingHost::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                     MsgIcon icon)
{
    WindowTextsAtMessage.push_back(Screen.Texts.size());
    return FakeHost::ShowMessage(text, caption, buttons, icon);
}
