#include "platform/RealClock.h"

#include <QTimer>

namespace platform {

RealClock::RealClock() {
    elapsed_.start();
}

RealClock::~RealClock() = default;

Clock::TimerId RealClock::start(int intervalMs, Tick tick) {
    const TimerId id = nextId_++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, tick = std::move(tick)] {
        // A tick that was already on its way when its timer stopped must not run.
        if (timers_.count(id))
            tick();
    });
    timer->start();
    timers_.emplace(id, std::move(timer));
    return id;
}

void RealClock::stop(TimerId id) {
    auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    found->second->stop();
    // The timer may be stopping itself from its own tick: let Qt delete it afterwards.
    found->second.release()->deleteLater();
    timers_.erase(found);
}

int64_t RealClock::nowMs() const {
    return elapsed_.elapsed();
}

} // namespace platform
