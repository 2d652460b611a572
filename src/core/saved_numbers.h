#pragma once
// The largest numbers a savegame holds. A hand-edited career may start close
// to them; what play adds stops there rather than grow into a number that
// wraps round or that the game could not load again. Normal play never comes
// near them.

#include <algorithm>
#include <cstdint>

constexpr std::int64_t kLargestSavedNumber = 1'000'000'000;
constexpr std::int64_t kLargestSavedExperience = 2 * kLargestSavedNumber;
// A career a million seasons long: the season count stops there.
constexpr std::int64_t kLargestSavedYears = 1'000'000;

// value + amount, stopped at largest; a value already above it stays as it is.
constexpr int AddHeld(int value, std::int64_t amount, std::int64_t largest = kLargestSavedNumber)
{
    return static_cast<int>(std::min<std::int64_t>(value + amount, std::max<std::int64_t>(value, largest)));
}
