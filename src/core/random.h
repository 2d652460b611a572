#pragma once
#include <cstdint>

// The game's one random generator: the portable linear congruential generator
// from the C standard's example, so that one seed gives the same career on
// every machine. Every draw yields an integer r in 0..32767; every rule of the
// game states its formula on such an r and the order of its draws.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }

    int Draw()
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 32767u);
    }

    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_;
};
