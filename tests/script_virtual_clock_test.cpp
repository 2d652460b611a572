// The script mode's clock on its own: entries come due in order of their
// time, those due together in the order they were set; a timer set again
// counts as newly set, and an entry due exactly at the end of a wait is taken.

#include "platform/script/virtual_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

ClockKey Timer(int id) { return {ClockEntryKind::Timer, id}; }

std::vector<std::int64_t> TakeAll(VirtualClock& clock, std::int64_t until)
{
    std::vector<std::int64_t> ids;
    while (const auto key = clock.TakeNextDue(until))
        ids.push_back(key->Id);
    return ids;
}

TEST(VirtualClock, DueOrderThenOrderOfSetting)
{
    VirtualClock clock;
    clock.Set(Timer(1), 400);
    clock.Set(Timer(2), 300);
    clock.Set(Timer(3), 400);
    clock.Set(Timer(4), 300);
    EXPECT_EQ(TakeAll(clock, 1000), (std::vector<std::int64_t>{2, 4, 1, 3}));
    EXPECT_EQ(clock.Now(), 400);
}

TEST(VirtualClock, ATimerSetAgainCountsAsNewlySet)
{
    VirtualClock clock;
    clock.Set(Timer(1), 300);
    clock.Set(Timer(2), 300);
    clock.Set(Timer(1), 300);  // restarted: now behind 2, and only once
    EXPECT_EQ(TakeAll(clock, 300), (std::vector<std::int64_t>{2, 1}));
}

TEST(VirtualClock, AnEntryDueExactlyAtTheEndIsTakenOneLaterIsNot)
{
    VirtualClock clock;
    clock.Set(Timer(1), 500);
    clock.Set(Timer(2), 501);
    EXPECT_EQ(TakeAll(clock, 500), std::vector<std::int64_t>{1});
    clock.MoveTo(500);
    EXPECT_TRUE(clock.IsPending(Timer(2)));
    clock.Cancel(Timer(2));
    EXPECT_TRUE(TakeAll(clock, 10000).empty());
}

}  // namespace
