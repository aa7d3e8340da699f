/*
 * Runs one repeating period on the application's clock while the live values say enabled and the
 * form is loaded. start stores the clock's handle in id_ and stop clears it, so both setters write
 * live_ first and then call them.
 */
#include "platform/Timer.h"

#include "platform/Application.h"
#include "platform/Form.h"

namespace platform {

Timer::Timer(Form& form, std::string name, TimerProps design, Control* container)
    : DesignedControl(form, std::move(name), design, container, false) {}

Timer::~Timer() {
    stop();
}

void Timer::restoreDesignValues() {
    stop();
    DesignedControl::restoreDesignValues();
}

QWidget* Timer::startLive(QWidget*) {
    // A timer enabled in its definition starts its first period at the load.
    if (live_.enabled)
        start();
    return nullptr;
}

void Timer::setInterval(int milliseconds) {
    live_.interval = milliseconds;
    if (live_.enabled && form().loaded()) {
        // start overwrites id_, so the running period has to be stopped while its handle is still
        // known.
        stop();
        start();
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled == live_.enabled)
        return;
    live_.enabled = enabled;
    if (!form().loaded())
        return;
    if (enabled)
        start();
    else
        stop();
}

void Timer::start() {
    // An enabled timer with a zero or negative interval leaves id_ empty.
    if (live_.interval <= 0)
        return;
    Application& app = form().app();
    id_ = app.clock().start(live_.interval, [this, &app] { app.raiseEvent(Tick); });
}

void Timer::stop() {
    if (!id_)
        return;
    form().app().clock().stop(*id_);
    id_.reset();
}

} // namespace platform
