#include "bench/TickLog.h"

#include <memory>

namespace bench {

TickLog::TickLog() {
    elapsed_.start();
}

platform::Clock::TimerId TickLog::start(int intervalMs, Tick tick) {
    const double at = sinceStartMs();
    // The id is known only once the real clock has made the timer; the tick finds it through here.
    auto id = std::make_shared<TimerId>(0);
    *id = real_.start(intervalMs, [this, id, tick = std::move(tick)] {
        const Ticked ticked{*id, sinceStartMs()};
        if (beforeTick)
            beforeTick();
        tick();
        if (afterTick)
            afterTick(ticked);
    });
    started_[*id] = {intervalMs, at};
    return *id;
}

} // namespace bench
