#pragma once
// The system's ways of closing a program from outside: the session manager's end of the session
// (log-off, shut-down) and a hang-up unload every window with mode 2, a termination request (the
// task manager's kill) with mode 3.

namespace platform {

class Application;

// Installs the handlers for the run of app; Qt's event loop delivers them as events.
void installTerminationHandlers(Application& app);

} // namespace platform
