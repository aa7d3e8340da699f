#pragma once
// The real clock, with a log: when each timer started and when each of its ticks reached the
// program. Only the benchmark uses it; the game ships with the plain real clock.

#include "platform/RealClock.h"

#include <QElapsedTimer>
#include <functional>
#include <map>

namespace bench {

class TickLog final : public platform::Clock {
public:
    struct Started {
        int intervalMs;
        double atMs;
    };
    struct Ticked {
        TimerId id;
        double atMs;
    };

    TickLog();

    TimerId start(int intervalMs, Tick tick) override;
    void stop(TimerId id) override { real_.stop(id); }
    int64_t nowMs() const override { return real_.nowMs(); }

    // Run around every tick's handler; afterTick is told which timer ticked and when the tick came.
    std::function<void()> beforeTick;
    std::function<void(const Ticked&)> afterTick;

    const Started& started(TimerId id) const { return started_.at(id); }

private:
    double sinceStartMs() const { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e6; }

    platform::RealClock real_;
    QElapsedTimer elapsed_;
    std::map<TimerId, Started> started_;
};

} // namespace bench
