// The drawing of the duel's animation frames. Each frame is drawn straight
// onto what the window shows, over whatever screen that is by then, and stays
// there until the next full repaint; timer 299 asks for that repaint.

#include "core/drawing_kit.h"
#include "duel/effect_frames.h"

void EffectFrameTimer(TGameState&, Host& host, int timerId)
{
    if (timerId == kRepaintTimer) {
        host.Repaint();
        host.KillTimer(kRepaintTimer);
        return;
    }
    const TEffectFrame* frame = FindEffectFrame(timerId);
    if (!frame)
        return;
    Canvas& window = host.WindowCanvas();
    DrawResourceBitmap(window, frame->Bitmap, frame->Left, frame->Top);
    // Some falling and flooding frames paint the rows they have left with grass.
    if (frame->Wipe)
        FillBox(window, frame->WipeBox, kTownGreen);
    host.KillTimer(timerId);
}
