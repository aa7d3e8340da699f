#pragma once
// The time base under the toolkit's timers. The real clock runs on Qt's precise timers; tests use a
// virtual clock that advances by hand, so a whole game runs in milliseconds, the same every time.

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    using TimerId = uint64_t;
    using Tick = std::function<void()>;

    virtual ~Clock() = default;

    // A periodic tick every intervalMs, the first a full interval from now.
    virtual TimerId start(int intervalMs, Tick tick) = 0;
    // After this no tick of the timer runs, not even one already due.
    virtual void stop(TimerId id) = 0;
    // Milliseconds since the clock began.
    virtual int64_t nowMs() const = 0;
};

} // namespace platform
