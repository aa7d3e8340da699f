// The game on the real clock, its ticks logged: starts as the game starts, chooses "Nuovo gioco"
// once the board is up, and lets the countdown and a whole game run with nobody playing. Prints how
// the 45 countdown ticks and the 60 clock ticks kept time, as key=value lines for bench.sh.
#include "bench/TickLog.h"
#include "game/Program.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessExit.h"
#include "platform/registry/FileRegistry.h"
#include "tests/support/MenuAction.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Series {
    platform::Clock::TimerId id = 0;
    std::vector<double> ticksMs;
};

// Total time against the nominal one, and the single tick furthest from its interval.
void report(const char* name, const Series& series, const bench::TickLog& log) {
    const bench::TickLog::Started& started = log.started(series.id);
    double previous = started.atMs, worst = 0;
    for (double tick : series.ticksMs) {
        worst = std::max(worst, std::abs(tick - previous - started.intervalMs));
        previous = tick;
    }
    std::printf("%s_ticks=%zu\n%s_ms=%.2f\n%s_nominal_ms=%zu\n%s_worst_ms=%.2f\n", name,
                series.ticksMs.size(), name, series.ticksMs.back() - started.atMs, name,
                series.ticksMs.size() * static_cast<size_t>(started.intervalMs), name, worst);
}

} // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    bench::TickLog clock;
    platform::QtMessageBoxes boxes;
    platform::RealProcessExit processExit;
    platform::registry::FileRegistry registry("/nonexistent/frobbi-bench-registry.reg");
    game::Program program({clock, boxes, processExit}, registry);

    Series countdown, gameClock;
    std::string secondsBefore;
    clock.beforeTick = [&] { secondsBefore = program.module1.secondi.text(); };
    clock.afterTick = [&](const bench::TickLog::Ticked& tick) {
        if (clock.started(tick.id).intervalMs == 100) {
            countdown.id = tick.id;
            countdown.ticksMs.push_back(tick.atMs);
            return;
        }
        // The clock's ticks are the ones that move the seconds.
        const std::string seconds = program.module1.secondi.text();
        if (seconds == secondsBefore)
            return;
        gameClock.id = tick.id;
        gameClock.ticksMs.push_back(tick.atMs);
        if (seconds == "0") {
            report("countdown", countdown, clock);
            report("clock", gameClock, clock);
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QApplication::exit(0); });
        }
    };

    program.start();
    QTimer::singleShot(3500, [&] {
        QAction* newGame = testing_support::menuAction(program.frmprincipale, "Nuovo gioco");
        if (!newGame) {
            std::fprintf(stderr, "timer_harness: the board has no \"Nuovo gioco\"\n");
            std::exit(1);
        }
        newGame->trigger();
    });
    QTimer::singleShot(120000, [] {
        std::fprintf(stderr, "timer_harness: the game did not time out within 120 s\n");
        std::exit(1);
    });
    return QApplication::exec();
}
