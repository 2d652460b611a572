// The drawing of the duel's animation frames. Each frame is drawn straight
// onto what the window shows while the duel screen is shown, and stays there
// until the next full repaint; timer 299 asks for that repaint.

#include "core/drawing_kit.h"
#include "duel/effect_frames.h"

void EffectFrameTimer(TGameState& g, Host& host, int timerId)
{
    if (timerId == kRepaintTimer) {
        host.Repaint();
        host.KillTimer(kRepaintTimer);
        return;
    }
    const TEffectFrame* frame = FindEffectFrame(timerId);
    if (!frame)
        return;
    // A frame belongs to the arena: once the player has left the duel
    // ("Continue" before the animation ended) it is not drawn over the next
    // screen, though its timer runs and ends as before.
    if (g.CurrentScreen != scDuel) {
        host.KillTimer(timerId);
        return;
    }
    Canvas& window = host.WindowCanvas();
    DrawResourceBitmap(window, frame->Bitmap, frame->Left, frame->Top);
    // Some falling and flooding frames paint the rows they have left with grass.
    if (frame->Wipe)
        FillBox(window, frame->WipeBox, kTownGreen);
    host.KillTimer(timerId);
}
