#pragma once
// Time that moves only when a test says so. advance() fires every tick that falls due, in time
// order (ties in the order the timers started), each through the program's dispatch like a real
// tick, so a 60-second game runs in milliseconds and the same way every time.

#include "platform/Clock.h"

#include <map>

namespace testing_support {

class VirtualClock final : public platform::Clock {
public:
    TimerId start(int intervalMs, Tick tick) override;
    void stop(TimerId id) override;
    int64_t nowMs() const override { return now_; }

    void advance(int64_t ms);
    // Runs up to the next tick that falls due (at most maxMs ahead); false if none does.
    bool advanceToNextTick(int64_t maxMs);
    std::size_t activeTimers() const { return timers_.size(); }

    // Ticks due at the same moment come in no fixed order; tests can try both.
    enum class TieOrder { EarliestStartedFirst, LatestStartedFirst };
    void setTieOrder(TieOrder order) { tieOrder_ = order; }

private:
    struct Entry {
        int64_t due;
        int64_t interval;
        Tick tick;
    };
    bool fireNextDueBy(int64_t limit);

    TieOrder tieOrder_ = TieOrder::EarliestStartedFirst;
    int64_t now_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Entry> timers_;
};

} // namespace testing_support
