/*
 * Counts milliseconds from its construction and runs repeating Qt timers under ids.
 */
#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <map>
#include <memory>

class QTimer;

namespace platform {

class RealClock final : public Clock {
public:
    RealClock();
    // Defined where QTimer is complete, as the map's unique_ptr needs to delete it.
    ~RealClock() override;

    TimerId start(int intervalMs, Tick tick) override;
    void stop(TimerId id) override;
    int64_t nowMs() const override;

private:
    QElapsedTimer elapsed_;
    TimerId nextId_ = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
};

} // namespace platform
