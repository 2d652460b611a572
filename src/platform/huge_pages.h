#pragma once
// The size of the system's huge pages, which back only whole, aligned
// 2 MB stretches of memory advised for them, and the boundaries around an
// address.

#include <cstdint>

inline constexpr std::uintptr_t kHugePage = 2u << 20;

constexpr std::uintptr_t HugePageAbove(std::uintptr_t address) { return (address + kHugePage - 1) & ~(kHugePage - 1); }
constexpr std::uintptr_t HugePageBelow(std::uintptr_t address) { return address & ~(kHugePage - 1); }
