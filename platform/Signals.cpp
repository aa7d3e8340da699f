#include "platform/Signals.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The write end of the pipe from the signal handler to the event loop. A signal handler can reach
// no object, so this one descriptor is the process's.
int signalWriteEnd = -1;

void forwardSignal(int number) {
    const char code = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &code, 1);
}

// The program never asks Qt to quit (it ends through exit), so a quit request comes from the
// system: on X, the session manager's Die at log-off or shut-down. Qt would close the top-level
// windows one by one, which the windows take for the user's close box and which stops at the first
// window that stays; the session's end unloads them all with mode 2 instead.
class SessionEndFilter : public QObject {
public:
    explicit SessionEndFilter(Application& app) : QObject(QCoreApplication::instance()), app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
            return false;
        app_.unloadAll(AppWindows);
        return true;
    }

private:
    Application& app_;
};

} // namespace

void installTerminationHandlers(Application& app) {
    QCoreApplication::instance()->installEventFilter(new SessionEndFilter(app));
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    signalWriteEnd = ends[0];
    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [&app, readEnd = ends[1]] {
        char code = 0;
        if (::read(readEnd, &code, 1) != 1)
            return;
        app.unloadAll(code == SIGHUP ? AppWindows : FromTaskManager);
    });
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace platform
