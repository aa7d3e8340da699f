// Starts the game: the toolkit's real parts, the program object, and its start-up window.
#include "game/Program.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessExit.h"
#include "platform/RealClock.h"
#include "platform/Signals.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

bool unset(const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
}

// Where a display shows in DISPLAY or WAYLAND_DISPLAY: the Unix desktops other than macOS.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
constexpr bool displayVariables = true;
#else
constexpr bool displayVariables = false;
#endif

bool platformChosen(int argc, char** argv) {
    if (!unset("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// Qt would find no display on its own too, but says so in a page about platform plugins and aborts.
// A platform the user chose (QT_QPA_PLATFORM or -platform) is Qt's to try.
bool noDisplay(int argc, char** argv) {
    return displayVariables && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && !platformChosen(argc, argv);
}

// Qt's arguments: the program's own, with the X display chosen when there is one and the user chose
// no platform. On a Wayland desktop Qt would otherwise pick Wayland, where no program places its
// windows, and every window of the game has its place; XWayland gives the X display beside it.
std::vector<char*> qtArguments(int argc, char** argv) {
    // Writable and lasting the whole run, as Qt's arguments must be.
    static char platformOption[] = "-platform";
    static char x11[] = "xcb";
    std::vector<char*> arguments(argv, argv + argc);
    if (displayVariables && !unset("DISPLAY") && !platformChosen(argc, argv))
        arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), {platformOption, x11});
    arguments.push_back(nullptr);
    return arguments;
}

// While Qt starts its windowing system, its messages are held back: when it cannot start (a display
// that does not answer, a platform plugin that fails) it ends with a fatal message and a core dump,
// and the first warning before that names the reason. That becomes one line and a plain exit.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category ? context.category : "", text});
        return;
    }
    std::optional<QString> reason;
    for (const HeldMessage& held : heldMessages)
        if (held.type == QtWarningMsg || held.type == QtCriticalMsg) {
            reason = held.text;
            break;
        }
    std::fprintf(stderr, "frobbi: cannot open the game's windows: %s\n",
                 qPrintable(reason.value_or(text.section(QLatin1Char('\n'), 0, 0))));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void passOnHeldMessages(QtMessageHandler handler) {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        handler(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char** argv) {
    if (noDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "frobbi: no display to show the game on (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        return EXIT_FAILURE;
    }
    const QtMessageHandler usual = qInstallMessageHandler(holdStartMessage);
    std::vector<char*> arguments = qtArguments(argc, argv);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    QApplication qt(argumentCount, arguments.data());
    qInstallMessageHandler(usual);
    passOnHeldMessages(usual);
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
