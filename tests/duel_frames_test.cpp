// The frame table of the duel's animations and the timers a hit starts.

#include "duel/effect_frames.h"

#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Compares every field, but the wipe box only for frames that wipe, since the others are listed
// with an empty box.
bool SameFrame(const TEffectFrame& a, const TEffectFrame& b)
{
    return a.TimerId == b.TimerId && a.DelayMs == b.DelayMs && a.Bitmap == b.Bitmap && a.Left == b.Left &&
           a.Top == b.Top && a.Wipe == b.Wipe && (!a.Wipe || a.WipeBox == b.WipeBox);
}

TEST(EffectFrames, TurnFrames)
{
    // The player's frames use ids from 300 and sit at the left; the opponent's use ids from 350
    // and sit at the right. Casting shows after 300 ms and its outcome after 400.
    const TEffectFrame expected[] = {
        {300, 300, picPlayerCasting, 70, 250, false, {}},     {350, 300, picOpponentCasting, 610, 250, false, {}},
        {301, 400, picPlayerCastWorks, 173, 261, false, {}},  {302, 400, picPlayerCastFails, 173, 261, false, {}},
        {351, 400, picOpponentCastWorks, 607, 261, false, {}}, {352, 400, picOpponentCastFails, 607, 261, false, {}},
    };
    for (const TEffectFrame& e : expected) {
        // TurnFrame by id and the general lookup must both return the listed frame.
        EXPECT_TRUE(SameFrame(TurnFrame(e.TimerId), e)) << e.TimerId;
        ASSERT_NE(FindEffectFrame(e.TimerId), nullptr);
        EXPECT_TRUE(SameFrame(*FindEffectFrame(e.TimerId), e)) << e.TimerId;
    }
    // The repaint timer, negative ids and ids just outside the ranges, such as 298, 347, 349 and
    // 484, find no frame.
    for (int id : {kRepaintTimer, 298, 347, 349, 484, -1})
        EXPECT_EQ(FindEffectFrame(id), nullptr) << id;

    // The turn asks for its frames by name.
    const std::pair<TTurnFrame, int> named[] = {
        {TTurnFrame::PlayerCasting, 300}, {TTurnFrame::OpponentCasting, 350}, {TTurnFrame::PlayerWorks, 301},
        {TTurnFrame::PlayerFails, 302},   {TTurnFrame::OpponentWorks, 351},   {TTurnFrame::OpponentFails, 352},
    };
    // Comparing addresses shows TurnFrame by name returns the table's own entry for that frame.
    for (const auto& [frame, id] : named)
        EXPECT_EQ(&TurnFrame(frame), FindEffectFrame(id)) << id;
}

TEST(EffectFrames, GrassWipes)
{
    // In "1000 tons" the wipe box follows the falling picture: each box ends at its frame's top,
    // 210, 270 and 328, and starts where the previous one ended.
    const TEffectFrame expected[] = {
        {346, 600, picFlood2ByPlayer, 600, 330, true, {600, 150, 750, 330}},  // "The Flood" by the player
        {396, 600, picFlood2ByOpponent, 50, 330, true, {50, 150, 200, 330}},  // "The Flood" by the opponent
        {446, 500, picThousandTonsFalling, 56, 150, false, {}},  // "1000 tons" by the opponent falls
        {447, 600, picThousandTonsFalling, 56, 210, true, {50, 150, 200, 210}},
        {448, 700, picThousandTonsFalling, 56, 270, true, {50, 210, 200, 270}},
        {449, 800, picThousandTonsLanded, 56, 328, true, {50, 270, 200, 328}},
        {452, 500, picFuriousFan1ByPlayer, 617, 156, true, {703, 150, 715, 156}},  // "Furious Fan"
        {453, 700, picFuriousFan2ByPlayer, 617, 174, false, {}},
    };
    for (const TEffectFrame& e : expected) {
        ASSERT_NE(FindEffectFrame(e.TimerId), nullptr) << e.TimerId;
        EXPECT_TRUE(SameFrame(*FindEffectFrame(e.TimerId), e)) << e.TimerId;
    }
}

TEST(EffectFrames, EveryElementalHitStartsItsFramesOnTheOtherSide)
{
    // Frames per spell 0..23 and the first timer id of each side.
    const int frameCount[24] = {1, 4, 4, 4, 5, 4, 4, 4, 3, 4, 5, 2, 4, 4, 4, 3, 6, 4, 1, 4, 3, 3, 3, 3};
    const int firstByPlayer[24] = {303, 304, 308, 317, 312, 321, 325, 329, 333, 336, 340, 345,
                                   400, 408, 416, 424, 430, 442, 450, 452, 460, 466, 472, 478};
    const int firstByOpponent[24] = {353, 354, 358, 367, 362, 371, 375, 379, 383, 386, 390, 395,
                                     404, 412, 420, 427, 436, 446, 451, 456, 463, 469, 475, 481};
    std::set<int> allIds;
    for (bool byPlayer : {true, false}) {
        for (int spell = 0; spell < 24; ++spell) {
            SCOPED_TRACE(testing::Message() << "spell " << spell << (byPlayer ? " by the player" : " by the opponent"));
            FakeHost host;
            StartSpellEffectTimers(host, spell, byPlayer);
            ASSERT_EQ(static_cast<int>(host.TimersStarted.size()), frameCount[spell]);
            // The first frame must come after the 400 ms outcome frame; the check after the loop
            // pins it to 500.
            int previousDelay = 400;
            for (std::size_t i = 0; i < host.TimersStarted.size(); ++i) {
                const FakeHost::TimerStart& t = host.TimersStarted[i];
                // A spell's frames take consecutive ids from its first.
                EXPECT_EQ(t.Id, (byPlayer ? firstByPlayer : firstByOpponent)[spell] + static_cast<int>(i));
                const TEffectFrame* frame = FindEffectFrame(t.Id);
                ASSERT_NE(frame, nullptr);
                // Each timer runs for the delay its frame lists.
                EXPECT_EQ(t.Ms, frame->DelayMs);
                // Delays rise strictly and end by 1300 ms.
                EXPECT_GT(t.Ms, previousDelay);
                EXPECT_LE(t.Ms, 1300);
                previousDelay = t.Ms;
                // The player's spells hit the opponent on the right, and the
                // opponent's the player on the left.
                EXPECT_TRUE(byPlayer ? frame->Left >= 600 : frame->Left <= 200) << frame->Left;
                // No id is shared between spells or sides.
                EXPECT_TRUE(allIds.insert(t.Id).second) << "id " << t.Id << " twice";
            }
            EXPECT_EQ(host.TimersStarted.front().Ms, 500);
        }
    }

    FakeHost host;
    // Other spells 24..29 start no frames for either side.
    for (int other = 24; other < 30; ++other) {
        StartSpellEffectTimers(host, other, true);
        StartSpellEffectTimers(host, other, false);
    }
    EXPECT_TRUE(host.TimersStarted.empty());
}

}  // namespace
