#pragma once
// The one random source of a run: single-precision values in [0, 1) from a fixed start state that
// is never reseeded, so every run and every build repeats one sequence. A generator of our own
// (xorshift64*), since the standard distributions differ between libraries.

#include <cstdint>

namespace platform {

class RandomSource {
public:
    float next();

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

} // namespace platform
