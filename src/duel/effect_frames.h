#pragma once
// The frames of the duel's animations: every one-shot timer id with its delay
// from the click, the picture it draws and where, and the grass wipe that some
// frames end with.

#include "core/game_state.h"
#include "core/host.h"
#include "core/picture_id.h"
#include "core/screen_region.h"

#include <vector>

struct TEffectFrame {
    int TimerId;
    int DelayMs;
    TPictureId Bitmap;
    int Left, Top;
    bool Wipe;  // then fill WipeBox with grass
    TRect WipeBox;
};

constexpr int kRepaintTimer = 299;  // 2200 ms after the click: repaint the whole window
constexpr int kRepaintDelayMs = 2200;

// The six frames of every turn: each side's casting figure and the mark of
// its cast's success or failure. The player stands on the left.
enum class TTurnFrame { PlayerCasting, OpponentCasting, PlayerWorks, PlayerFails, OpponentWorks, OpponentFails };

// The frame of a timer id, or nullptr for 299 and unknown ids.
const TEffectFrame* FindEffectFrame(int timerId);
const TEffectFrame& TurnFrame(TTurnFrame frame);
// The casting and success/failure marks of a turn by timer id (300..302, 350..352).
const TEffectFrame& TurnFrame(int timerId);
// Starts the one-shot timer that draws a frame, at the frame's delay.
void StartFrameTimer(Host& host, const TEffectFrame& frame);
// The frames of an elemental spell (0..23) that hit, for the side that cast
// it, in the order they are drawn; none for any other spell.
std::vector<const TEffectFrame*> SpellEffectFrames(int attackSpell, bool castByFirstMage);
// Starts the timers of an elemental spell (0..23) that hit, for the side that cast it.
void StartSpellEffectTimers(Host& host, int attackSpell, bool castByFirstMage);

// The handler of the duel's one-shot timers: draws the frame of the id (or,
// for 299, asks for a repaint) and kills the timer. Unknown ids are ignored.
void EffectFrameTimer(TGameState& g, Host& host, int timerId);
