#pragma once
// A timer control: while Enabled (and its form loaded) it raises Timer once per Interval.
// Enabling a stopped timer starts a fresh period; enabling a running one changes nothing;
// setting Interval restarts the period, even with the same value; disabling stops it at once.

#include "platform/DesignedControl.h"

#include <functional>
#include <optional>

namespace platform {

struct TimerProps {
    int interval = 0; // milliseconds; 0 never ticks
    bool enabled = true;
};

class Timer : public DesignedControl<TimerProps> {
public:
    Timer(Form& form, std::string name, TimerProps design, Control* container = nullptr);
    ~Timer() override;

    int Interval() const { return live_.interval; }
    void setInterval(int milliseconds);
    bool Enabled() const { return live_.enabled; }
    void setEnabled(bool enabled);

    // Whether a period is running now (enabled, with an interval, on a loaded form).
    bool running() const { return id_.has_value(); }

    std::function<void()> Tick;

protected:
    // Stops first: a load never inherits a running period.
    void restoreDesignValues() override;
    QWidget* startLive(QWidget* parent) override;
    void stopLive() override { stop(); }

private:
    void start();
    void stop();

    std::optional<uint64_t> id_;
};

} // namespace platform
