#pragma once
// The run of a program under the toolkit: the forms it owns, the one dispatch point through which
// every event reaches a handler, and the two ways a run ends (at once, or naturally when no window
// is loaded once the outermost handler has returned).

#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;
class MessageBoxes;
class ProcessExit;

// Thrown by End(): unwinds the running handler so that nothing after it runs.
struct ImmediateEnd {};

struct Services {
    Clock& clock;
    MessageBoxes& messageBoxes;
    ProcessExit& processExit;
};

// Unload modes, as QueryUnload receives them.
enum UnloadMode : int16_t { FromControlMenu = 0, FromCode = 1, AppWindows = 2, FromTaskManager = 3 };

class Application {
public:
    Application(Services services, std::string title);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Every event reaches its handler through here. Catches the immediate end and uncaught
    // run-time errors; after the outermost handler returns, applies the natural end.
    void dispatch(const std::function<void()>& handler);
    // An event of a control: its handler, if it has one, through dispatch.
    void raiseEvent(const std::function<void()>& handler) {
        dispatch([&handler] {
            if (handler)
                handler();
        });
    }

    // The immediate end: no further handler runs, nor the rest of the calling one.
    [[noreturn]] void End();

    // Unloads every loaded window with the given mode, as the system does at log-off (2) or
    // when the task manager closes the program (3); the natural end follows.
    void unloadAll(int16_t mode);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    Clock& clock() const { return services_.clock; }
    MessageBoxes& messageBoxes() const { return services_.messageBoxes; }
    RandomSource& random() { return random_; }

    // Pixels to twips on this screen (15 at 96 dpi); tests may pretend another resolution.
    double twipsPerPixel() const;
    void setTwipsPerPixel(double twips) { twipsPerPixel_ = twips; }
    double screenWidthTwips() const;
    double screenHeightTwips() const;

    // A message box; no title gives the program's title.
    int MsgBox(const std::string& prompt, int flags = 0, const std::string& title = {});

    bool anyFormLoaded() const;
    const std::vector<Form*>& forms() const { return forms_; }

private:
    friend class Form;
    void registerForm(Form& form) { forms_.push_back(&form); }
    void endAtOnce(int status);
    void naturalEnd();
    void reportRuntimeError(int number, const std::string& description);

    Services services_;
    std::string title_;
    RandomSource random_;
    std::vector<Form*> forms_;
    int depth_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
    double twipsPerPixel_ = 0; // 0: from the screen
};

} // namespace platform
