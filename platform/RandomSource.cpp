#include "platform/RandomSource.h"

namespace platform {

float RandomSource::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t out = state_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fill a single's mantissa exactly: 0 <= r <= 1 - 2^-24.
    return static_cast<float>(out >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
