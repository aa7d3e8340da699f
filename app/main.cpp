// Starts the game: the toolkit's real parts, the program object, and its start-up window.
#include "MessageBoxes.h"
#include "ProcessExit.h"
#include "Program.h"
#include "RealClock.h"
#include "Signals.h"
#include "platform/registry/Registry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program decides when it ends
    QApplication::setApplicationName("frobbi");

    platform::RealClock clock;
    platform::QtMessageBoxes messageBoxes;
    platform::RealProcessExit processExit;
    const auto registry = platform::registry::systemRegistry();
    game::Program program({clock, messageBoxes, processExit}, *registry);
    platform::installTerminationHandlers(program);

    program.start();
    if (program.ended())
        return program.exitStatus();
    QApplication::exec();
    return program.exitStatus();
}
