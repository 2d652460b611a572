#include "core/screen_button.h"

#include "core/drawing_kit.h"
#include "core/sound.h"

namespace {

struct TFaceLook {
    int Inset;     // of the grey face inside the black edge
    int FontKind;  // of the label
};

constexpr TFaceLook LookOf(TButtonFace face) { return face == TButtonFace::Large ? TFaceLook{3, 1} : TFaceLook{2, 3}; }

void DrawFace(Canvas& canvas, const TScreenButton& button)
{
    FillBox(canvas, button.FaceRect, kBlack);
    // The grey fill leaves the brush grey: the ground of the label.
    FillBox(canvas, button.FaceRect.Inset(LookOf(button.Face).Inset), kButtonGrey);
}

// The least grey a label's text cell leaves on each side of the face. The
// labels were laid out for one font, and a few of them ("Open Game", the
// town's "Tournament", "Show next opponent") came within a pixel or two of
// the black edge in it: crowded, and over the edge in a wider font.
constexpr int kLabelRoom = 3;
// Below this a label would no longer be read at a glance.
constexpr int kSmallestLabelHeight = 10;

bool KeepsRoom(Canvas& canvas, const TRect& face, const TLabelLine& line, int x)
{
    return !line.Text ||
           (x >= face.Left + kLabelRoom && x + canvas.TextWidth(line.Text) <= face.Right - kLabelRoom);
}

int CentredX(Canvas& canvas, const TRect& face, const TLabelLine& line)
{
    return face.Left + (face.Width() - canvas.TextWidth(line.Text)) / 2;
}

void DrawLabel(Canvas& canvas, const TScreenButton& button)
{
    const TFaceLook look = LookOf(button.Face);
    const TRect face = button.FaceRect.Inset(look.Inset);
    const TLabelLine lines[] = {button.Label, button.SecondLine};
    const bool asLaidOut = KeepsRoom(canvas, face, lines[0], lines[0].X) && KeepsRoom(canvas, face, lines[1], lines[1].X);
    if (asLaidOut) {
        for (const TLabelLine& line : lines)
            if (line.Text)
                canvas.TextOut(line.X, line.Y, line.Text);
        return;
    }
    // Otherwise every line of the label is centred in the face, at the
    // largest size at which each keeps its room, moved down by half the
    // height it lost so that its middle stays where the full-size line's was.
    const int fullHeight = kFontHeights[look.FontKind - 1];
    int height = fullHeight;
    const auto fits = [&] {
        for (const TLabelLine& line : lines)
            if (line.Text && !KeepsRoom(canvas, face, line, CentredX(canvas, face, line)))
                return false;
        return true;
    };
    while (height > kSmallestLabelHeight && !fits())
        canvas.SetFontHeight(--height);
    for (const TLabelLine& line : lines)
        if (line.Text)
            canvas.TextOut(CentredX(canvas, face, line), line.Y + (fullHeight - height) / 2, line.Text);
    if (height != fullHeight)
        canvas.SetFontHeight(fullHeight);
}

}  // namespace

bool IsShown(const TScreenButton& button, const TGameState& g) { return !button.Shown || button.Shown(g); }

void PaintButtons(std::span<const TScreenButton> buttons, const TGameState& g, Canvas& canvas, TLabelOrder order)
{
    for (const TScreenButton& button : buttons) {
        if (!IsShown(button, g))
            continue;
        SetGameFont(canvas, LookOf(button.Face).FontKind);
        DrawFace(canvas, button);
        if (order == TLabelOrder::AfterEachFace)
            DrawLabel(canvas, button);
    }
    if (order == TLabelOrder::AfterEachFace)
        return;
    for (const TScreenButton& button : buttons) {
        if (!IsShown(button, g))
            continue;
        SetGameFont(canvas, LookOf(button.Face).FontKind);
        DrawLabel(canvas, button);
    }
}

const TScreenButton* ClickButtons(std::span<const TScreenButton> buttons, TGameState& g, Host& host, int x, int y)
{
    for (const TScreenButton& button : buttons) {
        if (!button.Click.Contains(x, y))
            continue;
        const bool shown = IsShown(button, g);
        if (!shown && !button.SoundsWhenHidden)
            continue;
        PlaySoundEffect(g, host, sndClick);
        if (shown && button.Press)
            button.Press(g, host);
        return &button;
    }
    return nullptr;
}

int ButtonCursor(std::span<const TScreenButton> buttons, const TGameState& g, int x, int y)
{
    const TScreenButton* button = ButtonAt(buttons, g, x, y);
    return button ? button->Cursor : crDefault;
}

const TScreenButton* ButtonAt(std::span<const TScreenButton> buttons, const TGameState& g, int x, int y)
{
    for (const TScreenButton& button : buttons)
        if (button.Hover.Contains(x, y) && IsShown(button, g))
            return &button;
    return nullptr;
}

std::string ButtonTip(const TScreenButton& button)
{
    std::string tip = button.Label.Text ? button.Label.Text : "";
    if (button.SecondLine.Text)
        tip += std::string(" ") + button.SecondLine.Text;
    if (const std::string keys = ButtonKeyText(button); !keys.empty())
        tip += " (key: " + keys + ")";
    if (button.Tip)
        tip += std::string("\n") + button.Tip;
    return tip;
}

const TScreenButton* ButtonForKey(std::span<const TScreenButton> buttons, const TGameState& g, TKeyStroke key)
{
    if (!key)
        return nullptr;
    for (const TScreenButton& button : buttons)
        if ((button.Key == key || button.OtherKey == key) && (IsShown(button, g) || button.SoundsWhenHidden))
            return &button;
    return nullptr;
}

std::string ButtonKeyText(const TScreenButton& button)
{
    std::string text;
    if (button.Key)
        text = KeyText(button.Key);
    if (button.OtherKey)
        text += (text.empty() ? "" : " or ") + KeyText(button.OtherKey);
    return text;
}

std::optional<TStageTip> ButtonTipAt(std::span<const TScreenButton> buttons, const TGameState& g, int x, int y)
{
    const TScreenButton* button = ButtonAt(buttons, g, x, y);
    if (!button)
        return std::nullopt;
    return TStageTip{ButtonTip(*button), button->Hover};
}

void ReturnToTown(TGameState& g, Host& host)
{
    g.CurrentScreen = scTown;
    host.Repaint();
}
