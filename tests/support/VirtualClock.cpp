#include "tests/support/VirtualClock.h"

#include <stdexcept>

namespace testing_support {

platform::Clock::TimerId VirtualClock::start(int intervalMs, Tick tick) {
    // A period of no time would fall due again at once, and advancing the clock would never end.
    if (intervalMs <= 0)
        throw std::invalid_argument("a timer needs a period of at least 1 ms");
    const TimerId id = nextId_++;
    timers_.emplace(id, Entry{now_ + intervalMs, intervalMs, std::move(tick)});
    return id;
}

void VirtualClock::stop(TimerId id) {
    timers_.erase(id);
}

bool VirtualClock::fireNextDueBy(int64_t limit) {
    auto next = timers_.end();
    // Ids grow in start order, so on equal due times the first found stays unless
    // LatestStartedFirst lets later ones replace it.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= limit &&
            (next == timers_.end() || it->second.due < next->second.due ||
             (it->second.due == next->second.due && tieOrder_ == TieOrder::LatestStartedFirst)))
            next = it;
    if (next == timers_.end())
        return false;
    now_ = next->second.due;
    // Must precede the tick, as a handler stopping this timer invalidates next.
    next->second.due += next->second.interval;
    // The handler may stop or restart this very timer; keep the tick alive while it runs.
    const Tick tick = next->second.tick;
    tick();
    return true;
}

void VirtualClock::advance(int64_t ms) {
    const int64_t target = now_ + ms;
    while (fireNextDueBy(target)) {
    }
    // A 100 ms timer started at 0 leaves now_ at 200 after advance(250); this covers the remaining
    // 50.
    now_ = target;
}

bool VirtualClock::advanceToNextTick(int64_t maxMs) {
    // If nothing is due, now_ stays unchanged, unlike in advance().
    return fireNextDueBy(now_ + maxMs);
}

} // namespace testing_support
