/*
 * Tests EffectFrameTimer, the handler each duel effect timer calls. For a frame id, while the duel
 * is shown, it draws one picture directly onto the host's screen canvas and kills that same timer,
 * without a repaint. For the flood and falling-weight ids, a grass fill follows the picture. Id
 * 299 kills its timer and repaints instead of drawing. Ids outside the handled set draw nothing,
 * kill nothing and repaint nothing. When another screen is shown, frame ids still kill their
 * timers but draw nothing.
 */
#include "duel/effect_frames.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Op = RecordingCanvas::Op;

class EffectFrameTimerTest : public ::testing::Test {
protected:
    // The frames are the duel screen's.
    TGameState g = [] {
        TGameState state = ScreenTestState();
        state.CurrentScreen = scDuel;
        return state;
    }();
    // Tests that need a clean record make their own RecordingHost per case; this one serves
    // single-call tests.
    RecordingHost host;
};

TEST_F(EffectFrameTimerTest, FrameIsDrawnOnTheWindowAndItsTimerKilled)
{
    struct Case {
        int Id, Bitmap, Left, Top;
    };
    const Case cases[] = {
        {300, 9, 70, 250},    // the player's casting frame
        {352, 15, 607, 261},  // the opponent's cast fails
        {303, 16, 679, 160},  // "Candlelight" on the opponent
        {483, 130, 50, 150},  // the last frame of the opponent's "Tornado"
    };
    for (const Case& c : cases) {
        RecordingHost h;
        EffectFrameTimer(g, h, c.Id);
        SCOPED_TRACE(c.Id);
        ASSERT_EQ(h.Screen.Pictures.size(), 1u);
        EXPECT_EQ(h.Screen.Pictures[0].Id, c.Bitmap);
        EXPECT_EQ(h.Screen.Pictures[0].Left, c.Left);
        EXPECT_EQ(h.Screen.Pictures[0].Top, c.Top);
        // No fill is drawn, so plain frames are laid over the previous frame without wiping it.
        EXPECT_TRUE(h.Screen.Fills.empty());
        EXPECT_EQ(h.TimersKilled, std::vector<int>{c.Id});
        EXPECT_EQ(h.Repaints, 0);
    }
}

TEST_F(EffectFrameTimerTest, FloodAndFallingWeightWipeWithGrassAfterTheirPicture)
{
    struct Case {
        int Id, Bitmap, Left, Top;
        RecordingCanvas::Fill Grass;
    };
    const Case cases[] = {
        {346, 74, 600, 330, {600, 150, 750, 330, kTownGreen}},  // "The Flood" by the player, 600 ms
        {396, 76, 50, 330, {50, 150, 200, 330, kTownGreen}},    // by the opponent
        {443, 100, 612, 210, {600, 150, 750, 210, kTownGreen}}, // "1000 tons" by the player
        {449, 101, 56, 328, {50, 270, 200, 328, kTownGreen}},   // by the opponent, landing
    };
    for (const Case& c : cases) {
        RecordingHost h;
        EffectFrameTimer(g, h, c.Id);
        SCOPED_TRACE(c.Id);
        // The grass comes after the picture. In every case its bottom edge equals the picture's
        // top, so it wipes the band just above the new frame. For example, id 443's picture at top
        // 210 gets grass from 150 to 210.
        EXPECT_EQ(h.Screen.Order, (std::vector<Op>{Op::Picture, Op::Fill}));
        ASSERT_EQ(h.Screen.Pictures.size(), 1u);
        EXPECT_EQ(h.Screen.Pictures[0].Id, c.Bitmap);
        EXPECT_EQ(h.Screen.Pictures[0].Left, c.Left);
        EXPECT_EQ(h.Screen.Pictures[0].Top, c.Top);
        ASSERT_EQ(h.Screen.Fills.size(), 1u);
        const auto& fill = h.Screen.Fills[0];
        EXPECT_EQ(std::tie(fill.Left, fill.Top, fill.Right, fill.Bottom),
                  std::tie(c.Grass.Left, c.Grass.Top, c.Grass.Right, c.Grass.Bottom));
        EXPECT_EQ(fill.Colour, kTownGreen);
        EXPECT_EQ(h.TimersKilled, std::vector<int>{c.Id});
    }
}

TEST_F(EffectFrameTimerTest, RepaintTimerRepaintsAndUnknownIdsAreIgnored)
{
    // The repaint timer repaints and kills itself, but draws nothing on the screen canvas itself.
    EffectFrameTimer(g, host, 299);
    EXPECT_EQ(host.Repaints, 1);
    EXPECT_EQ(host.TimersKilled, std::vector<int>{299});
    EXPECT_TRUE(host.Screen.Order.empty());

    // 298 and 484 sit just outside 299 and 483, the lowest and highest ids these tests see
    // handled.
    for (int id : {0, 1, 298, 484, 500, 1000, -5}) {
        RecordingHost h;
        EffectFrameTimer(g, h, id);
        EXPECT_TRUE(h.Screen.Order.empty()) << id;
        EXPECT_TRUE(h.TimersKilled.empty()) << id;
        EXPECT_EQ(h.Repaints, 0) << id;
    }
}

TEST_F(EffectFrameTimerTest, FramesAreDrawnOnlyWhileTheDuelIsShown)
{
    // "Continue" clicked within 2.2 s: the pending frames still fire and end,
    // but draw nothing over the tournament list; the repaint still comes.
    g.CurrentScreen = scTournament;
    for (const int id : {301, 346, 483}) {
        RecordingHost h;
        EffectFrameTimer(g, h, id);
        EXPECT_TRUE(h.Screen.Order.empty()) << id;
        EXPECT_EQ(h.TimersKilled, std::vector<int>{id});
        EXPECT_EQ(h.Repaints, 0) << id;
    }
    // The repaint still comes off the duel screen, so the tournament list is redrawn after the
    // frames end.
    EffectFrameTimer(g, host, kRepaintTimer);
    EXPECT_EQ(host.Repaints, 1);
}

}  // namespace
