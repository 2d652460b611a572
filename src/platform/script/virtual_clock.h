#pragma once
// The script mode's clock: time moves only when the script waits. Everything
// that falls due on the way (the window's one-shot timers, the two ambient
// timers, the end of a sound) is handed out in order of due time; entries due
// at the same moment in the order in which they were set.

#include <cstdint>
#include <optional>
#include <vector>

enum class ClockEntryKind { Timer, Ambient, SoundEnd };

struct ClockKey {
    ClockEntryKind Kind;
    std::int64_t Id;  // timer id, AmbientTimer value or sound device
    bool operator==(const ClockKey&) const = default;
};

class VirtualClock {
public:
    std::int64_t Now() const { return now_; }

    // Sets key due after delay from now. A key that is pending is taken out
    // first: set again, it counts as newly set.
    void Set(ClockKey key, std::int64_t delayMs);
    void Cancel(ClockKey key);
    bool IsPending(ClockKey key) const;

    // The earliest entry due at or before until, taken out of the clock, with
    // the clock moved to its due time; empty when nothing falls due by then.
    std::optional<ClockKey> TakeNextDue(std::int64_t until);
    // Moves the clock to time (never backwards).
    void MoveTo(std::int64_t time);

private:
    struct Entry {
        ClockKey Key;
        std::int64_t Due;
        std::uint64_t Order;
    };
    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};
