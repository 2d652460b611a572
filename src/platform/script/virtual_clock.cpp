/*
 * Keeps pending entries in an unsorted vector and finds the earliest with a linear scan. Order
 * breaks ties, so entries due together come out in the order they were set. Time moves only
 * through TakeNextDue and MoveTo, and never backwards.
 */
#include "platform/script/virtual_clock.h"

#include <algorithm>

void VirtualClock::Set(ClockKey key, std::int64_t delayMs)
{
    // Each key therefore has at most one entry.
    Cancel(key);
    // A negative delay counts as zero, so the entry is due now.
    entries_.push_back({key, now_ + std::max<std::int64_t>(delayMs, 0), nextOrder_++});
}

void VirtualClock::Cancel(ClockKey key)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.Key == key; });
}

bool VirtualClock::IsPending(ClockKey key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Key == key; });
}

std::optional<ClockKey> VirtualClock::TakeNextDue(std::int64_t until)
{
    const auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order;
    });
    if (next == entries_.end() || next->Due > until)
        return std::nullopt;
    const Entry entry = *next;
    entries_.erase(next);
    MoveTo(entry.Due);
    return entry.Key;
}

void VirtualClock::MoveTo(std::int64_t time) { now_ = std::max(now_, time); }
