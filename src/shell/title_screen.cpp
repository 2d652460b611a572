#include "shell/title_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "persistence/savegame.h"
#include "season/new_game.h"

namespace {

constexpr TScreenRegion kNewGameButton{240, 360, 490, 550};
constexpr TScreenRegion kOpenGameButton{430, 550, 490, 550};

}  // namespace

void PaintTitleScreen(const TGameState&, Canvas& canvas)
{
    // No ground of its own: the window's white shows around the picture.
    DrawResourceBitmap(canvas, 150, 180, 120);
    SetGameFont(canvas, 1);
    DrawLargeButtonFrame(canvas, 240, 490);
    DrawLargeButtonFrame(canvas, 430, 490);
    SetBrushRGB(canvas, kButtonGrey);
    canvas.TextOut(248, 507, "New Game");
    canvas.TextOut(434, 507, "Open Game");
}

void ClickTitleScreen(TGameState& g, Host& host, int x, int y)
{
    // Both commands repaint the window themselves.
    if (kNewGameButton.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        New1Click(g, host);
        return;
    }
    if (kOpenGameButton.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        Open1Click(g, host);
        return;
    }
}

int TitleScreenCursor(const TGameState&, int x, int y)
{
    if (kNewGameButton.Contains(x, y) || kOpenGameButton.Contains(x, y))
        return crArrowUp;
    return crDefault;
}
