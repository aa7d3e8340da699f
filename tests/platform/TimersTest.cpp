/*
 * Pins down when timers tick by advancing a virtual clock and comparing the recorded times, then
 * checks that the real clock ticks under the Qt event loop. The virtual tests change timers inside
 * dispatched events, as a program's own handlers would, and need the form shown first, because a
 * timer runs only while its window is loaded.
 */
#include "platform/RealClock.h"
#include "tests/platform/TestForms.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using toolkit_test::Rig;

namespace {

// Tick times of Timer1 within the first `until` ms, after `setup` ran in a handler at time 0.
std::vector<int64_t> tickTimes(Rig& rig, int64_t until, const std::function<void(int64_t now)>& atTick = {}) {
    std::vector<int64_t> times;
    rig.A.onTimer1 = [&] {
        times.push_back(rig.clock.nowMs());
        if (atTick)
            atTick(rig.clock.nowMs());
    };
    // The argument is a span from the present moment, while the recorded times are absolute clock
    // readings.
    rig.clock.advance(until);
    return times;
}

} // namespace

TEST(TimerRules, PeriodsFollowEnableAndInterval) {
    struct Case {
        const char* rule;
        std::function<void(Rig&)> atTime50; // runs in a handler 50 ms after enabling
        std::vector<int64_t> ticks;
    };
    // Each case enables the timer at 0, acts at 50 and watches up to and including 300. A restart
    // at 50 with interval 100 ticks at 150 and 250, the next being due at 350; with 120 it ticks
    // at 170 and 290.
    const Case cases[] = {
        {"first tick a full interval after enabling", {}, {100, 200, 300}},
        {"enabling an enabled timer keeps its period",
         [](Rig& r) { r.A.Timer1.setEnabled(true); },
         {100, 200, 300}},
        {"setting Interval restarts the period, same value",
         [](Rig& r) { r.A.Timer1.setInterval(100); },
         {150, 250}},
        {"a new Interval restarts with the new value",
         [](Rig& r) { r.A.Timer1.setInterval(120); },
         {170, 290}},
        {"disabling stops it", [](Rig& r) { r.A.Timer1.setEnabled(false); }, {}},
        {"disable then enable starts a fresh period",
         [](Rig& r) {
             r.A.Timer1.setEnabled(false);
             r.A.Timer1.setEnabled(true);
         },
         {150, 250}},
    };
    for (const Case& c : cases) {
        // A new rig puts the clock back to 0, which the absolute times in the table rely on.
        Rig rig;
        rig.event([&] { rig.A.Show(); });
        rig.event([&] { rig.A.Timer1.setEnabled(true); });
        std::vector<int64_t> times;
        rig.A.onTimer1 = [&] { times.push_back(rig.clock.nowMs()); };
        rig.clock.advance(50);
        // The first case has no action, and calling an empty std::function would throw.
        if (c.atTime50)
            rig.event([&] { c.atTime50(rig); });
        rig.clock.advance(250);
        EXPECT_EQ(times, c.ticks) << c.rule;
    }
}

TEST(TimerRules, DisablingStopsATickAlreadyDue) {
    // Two ticks due at the same moment, in either order: the first disables the other, which
    // never runs.
    for (const bool timer1First : {true, false}) {
        Rig rig;
        rig.event([&] { rig.A.Show(); });
        rig.event([&] {
            platform::Timer& first = timer1First ? rig.A.Timer1 : rig.A.Timer2;
            platform::Timer& second = timer1First ? rig.A.Timer2 : rig.A.Timer1;
            // The clock does not move between the two calls, so both ticks fall due at 100 and
            // only the order of enabling differs.
            first.setEnabled(true);
            second.setEnabled(true);
        });
        rig.A.onTimer1 = [&] { rig.A.Timer2.setEnabled(false); };
        rig.A.onTimer2 = [&] { rig.A.Timer1.setEnabled(false); };
        rig.clock.advance(100);
        // Counts just the tick entries, as the log also holds A.Load. Two would mean the disabled
        // timer still ran, zero that neither did.
        int ticks = 0;
        for (const auto& entry : rig.log)
            ticks += entry.find("Timer") != std::string::npos;
        EXPECT_EQ(ticks, 1) << (timer1First ? "Timer1 first" : "Timer2 first");
    }
}

TEST(TimerRules, TimersDieWithTheirWindowAndComeBackWithDesignValues) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    rig.event([&] {
        // Differs from the design value of 100, so a reload that kept the old setting would show.
        // The 2000 ms below leave room for ticks at 700 and 1400 had the timer survived.
        rig.A.Timer1.setInterval(700);
        rig.A.Timer1.setEnabled(true);
        rig.B.Show(); // keeps the program alive across A's unload
    });
    rig.event([&] { rig.A.Unload(); });
    const auto times = tickTimes(rig, 2000);
    EXPECT_TRUE(times.empty());

    rig.event([&] { rig.A.Show(); });
    EXPECT_EQ(rig.A.Timer1.Interval(), 100);
    EXPECT_FALSE(rig.A.Timer1.Enabled());
    EXPECT_FALSE(rig.A.Timer1.running());
    EXPECT_EQ(rig.clock.activeTimers(), 0u);
}

TEST(RealClock, TicksArrive) {
    platform::RealClock clock;
    int ticks = 0;
    const auto id = clock.start(10, [&] { ++ticks; });
    QElapsedTimer waited;
    waited.start();
    while (ticks < 3 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    clock.stop(id);
    EXPECT_GE(ticks, 3);
    // More than three ticks may have arrived by now, so the check compares with the count at the
    // stop.
    const int seen = ticks;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(ticks, seen) << "no tick after stop";
}
