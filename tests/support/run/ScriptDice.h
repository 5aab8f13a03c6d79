// A small generator of random input for the runs under a hail of taps and
// keys: our own, so a seed gives the same input everywhere. Header only.
#pragma once

#include <cstdint>

class ScriptDice {
public:
    explicit ScriptDice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};
