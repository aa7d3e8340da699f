/*
 * Gives a test a complete application that runs on a hand-moved clock, with message boxes and
 * process exits recorded. Both forms append to one shared log, so the order of events across them
 * can be compared as a single list. A test sets the hooks, sends work in through the rig's event
 * call and advances the clock; the handlers log first and run their hook second.
 */
#pragma once
// A small program for the toolkit's own tests: two forms whose handlers log what they see and run
// whatever a test hands them.

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "tests/support/Recorders.h"
#include "tests/support/VirtualClock.h"

#include <functional>
#include <string>
#include <vector>

namespace toolkit_test {

using Log = std::vector<std::string>;

class LoggingForm : public platform::Form {
public:
    LoggingForm(platform::Application& app, const std::string& name, Log& log)
        : Form(app, name, definitionFor(name)), Timer1(*this, "Timer1", {.interval = 100, .enabled = false}),
          Timer2(*this, "Timer2", {.interval = 100, .enabled = false}),
          Label1(*this, "Label1", {.rect = {120, 120, 1200, 300}, .caption = "design"}), log_(log) {
        // The hook is looked up at every tick, so a test may set or replace it after the form
        // exists.
        Timer1.Tick = [this] { record("Timer1"), run(onTimer1); };
        Timer2.Tick = [this] { record("Timer2"), run(onTimer2); };
    }

    std::function<void()> onLoad, onTimer1, onTimer2, onTerminate;
    int16_t cancelUnload = 0;

    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Label Label1;

protected:
    void Form_Load() override { record("Load"), run(onLoad); }
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
        // Logged before the answer is given, so a refused unload leaves an entry too.
        record("QueryUnload " + std::to_string(UnloadMode));
        Cancel = cancelUnload;
    }
    void Form_Terminate() override { record("Terminate"), run(onTerminate); }

private:
    Log& log_;
    static platform::FormDefinition definitionFor(const std::string& name) {
        return {.caption = name,
                .clientLeft = 1500,
                .clientTop = 1500,
                .clientWidth = 3000,
                .clientHeight = 2000};
    }
    void record(const std::string& event) { log_.push_back(name() + "." + event); }
    static void run(const std::function<void()>& action) {
        if (action)
            action();
    }
};

struct Rig {
    // Members are built in this order and destroyed in reverse, so the log outlives the forms that
    // refer to it.
    testing_support::VirtualClock clock;
    testing_support::RecordingMessageBoxes boxes;
    testing_support::RecordingProcessExit exit;
    Log log;
    platform::Application app{{clock, boxes, exit}, "toolkit"};
    LoggingForm A{app, "A", log};
    LoggingForm B{app, "B", log};

    // An event from outside, as the message loop would deliver it.
    void event(const std::function<void()>& handler) { app.dispatch(handler); }
};

} // namespace toolkit_test
