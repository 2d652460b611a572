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

// A line of a label in the player's language; no text: no line.
struct TLabelText {
    int X = 0, Y = 0;
    std::string Text;
    bool Translated = false;  // not the English it was laid out for
};

TLabelText LabelText(Canvas& canvas, const TLabelLine& line)
{
    if (!line.Text)
        return {line.X, line.Y, {}, false};
    std::string text = canvas.Text(line.Text);
    const bool translated = text != line.Text.source;
    return {line.X, line.Y, std::move(text), translated};
}

bool KeepsRoom(Canvas& canvas, const TRect& face, const TLabelText& line, int x)
{
    return line.Text.empty() ||
           (x >= face.Left + kLabelRoom && x + canvas.TextWidth(line.Text) <= face.Right - kLabelRoom);
}

int CentredX(Canvas& canvas, const TRect& face, const TLabelText& line)
{
    return face.Left + (face.Width() - canvas.TextWidth(line.Text)) / 2;
}

void DrawLabel(Canvas& canvas, const TScreenButton& button)
{
    const TFaceLook look = LookOf(button.Face);
    const TRect face = button.FaceRect.Inset(look.Inset);
    const TLabelText lines[] = {LabelText(canvas, button.Label), LabelText(canvas, button.SecondLine)};
    // A translation was not laid out: it is centred, like a label that
    // does not fit where it was laid out.
    const bool asLaidOut = !lines[0].Translated && !lines[1].Translated &&
                           KeepsRoom(canvas, face, lines[0], lines[0].X) && KeepsRoom(canvas, face, lines[1], lines[1].X);
    if (asLaidOut) {
        for (const TLabelText& line : lines)
            if (!line.Text.empty())
                canvas.TextOut(line.X, line.Y, line.Text);
        return;
    }
    // Otherwise every line of the label is centred in the face, at the
    // largest size at which each keeps its room, moved down by half the
    // height it lost so that its middle stays where the full-size line's was.
    const int fullHeight = kFontHeights[look.FontKind - 1];
    int height = fullHeight;
    const auto fits = [&] {
        for (const TLabelText& line : lines)
            if (!line.Text.empty() && !KeepsRoom(canvas, face, line, CentredX(canvas, face, line)))
                return false;
        return true;
    };
    while (height > kSmallestLabelHeight && !fits())
        canvas.SetFontHeight(--height);
    for (const TLabelText& line : lines)
        if (!line.Text.empty())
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

std::string ButtonTip(const TScreenButton& button, const TextSource& texts)
{
    std::string tip = texts.Text(button.Label.Text);
    if (button.SecondLine.Text)
        tip += " " + texts.Text(button.SecondLine.Text);
    if (const std::string keys = ButtonKeyText(button, texts); !keys.empty())
        tip = texts.Text(TR_TEXT("Tooltips", "%1 (key: %2)"), {tip, keys});
    if (button.Tip)
        tip += "\n" + texts.Text(button.Tip);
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

std::string ButtonKeyText(const TScreenButton& button, const TextSource& texts)
{
    if (button.Key && button.OtherKey)
        return texts.Text(TR_TEXT("Keys", "%1 or %2"), {KeyText(button.Key, texts), KeyText(button.OtherKey, texts)});
    if (button.Key)
        return KeyText(button.Key, texts);
    if (button.OtherKey)
        return KeyText(button.OtherKey, texts);
    return {};
}

std::optional<TStageTip> ButtonTipAt(std::span<const TScreenButton> buttons, const TGameState& g,
                                     const TextSource& texts, int x, int y)
{
    const TScreenButton* button = ButtonAt(buttons, g, x, y);
    if (!button)
        return std::nullopt;
    return TStageTip{ButtonTip(*button, texts), button->Hover};
}

void ReturnToTown(TGameState& g, Host& host)
{
    g.CurrentScreen = scTown;
    host.Repaint();
}
