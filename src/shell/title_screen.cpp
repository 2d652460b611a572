#include "shell/title_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "persistence/savegame.h"
#include "season/new_game.h"
#include "shell/autosave.h"

namespace {

bool ContinueOffered(const TGameState& g) { return !g.ContinueOffer.Path.empty(); }

// Both commands repaint the window themselves. The buttons click and hover
// on their faces and one pixel beyond the right and bottom edges. "Continue"
// is there only when a career was saved by itself; it stands between the
// picture and the other two, centred over them, so that they keep their
// places.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {240, 490, 360, 550}, .Label = {248, 507, TR_TEXT("Title", "New Game")},
     .Click = {240, 490, 361, 551}, .Hover = {240, 490, 361, 551}, .Press = New1Click, .Key = {TKeyCode::N},
     .Tip = TR_TEXT("Tooltips", "Start a new career: name your mage and choose Standard or Hard.")},
    {.FaceRect = {430, 490, 550, 550}, .Label = {434, 507, TR_TEXT("Title", "Open Game")},
     .Click = {430, 490, 551, 551}, .Hover = {430, 490, 551, 551}, .Press = Open1Click, .Key = {TKeyCode::O},
     .Tip = TR_TEXT("Tooltips", "Load a saved career.")},
    {.FaceRect = {335, 415, 455, 475}, .Label = {354, 432, TR_TEXT("Title", "Continue")},
     .Click = {335, 415, 456, 476}, .Hover = {335, 415, 456, 476}, .Shown = ContinueOffered, .Press = AskToContinue,
     .Key = {TKeyCode::C}, .Tip = TR_TEXT("Tooltips", "Go on with the career saved last.")},
};
static_assert(RegionsApart(kButtons));

}  // namespace

void PaintTitleScreen(const TGameState& g, Canvas& canvas)
{
    // No ground of its own: the window's white shows around the picture.
    DrawResourceBitmap(canvas, picTitle, 180, 120);
    PaintButtons(kButtons, g, canvas, TLabelOrder::AfterAllFaces);
}

void ClickTitleScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> TitleScreenButtons() { return kButtons; }

int TitleScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> TitleScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    std::optional<TStageTip> tip = ButtonTipAt(kButtons, g, texts, x, y);
    // Which career, and how far it has come.
    if (tip && ButtonAt(kButtons, g, x, y) == &kButtons[2])
        tip->Text += "\n" + texts.Text(TR_TEXT("Tooltips", "%1, year %2."),
                                        {g.ContinueOffer.Name, std::to_string(g.ContinueOffer.Year)});
    return tip;
}
