/*
 * Runs handlers and decides when the program ends. dispatch counts how deeply handlers are nested
 * and turns the exceptions they throw into an immediate end or an error box. Once the outermost
 * handler returns and no form is loaded, the program ends naturally. Each way of ending sets
 * ended_, after which dispatch starts no further handler.
 */
#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessExit.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

Application::Application(Services services, std::string title)
    : services_(services), title_(std::move(title)) {}

Application::~Application() = default;

void Application::dispatch(const std::function<void()>& handler) {
    if (ended_)
        return;
    ++depth_;
    try {
        handler();
    } catch (const ImmediateEnd&) {
        --depth_;
        endAtOnce(0);
        return;
    } catch (const RuntimeError& error) {
        --depth_;
        reportRuntimeError(error.number(), error.description());
        return;
    }
    --depth_;
    // Waiting for the outermost handler lets one unload the last form and then show another, as
    // the board's cmd11_Click does.
    if (depth_ == 0 && !ended_ && !anyFormLoaded())
        naturalEnd();
}

// Throwing skips the rest of the handler. The call must happen below dispatch or naturalEnd, which
// catch it.
void Application::End() {
    throw ImmediateEnd{};
}

// Going through dispatch gives unloading the usual treatment: End works inside it, and the program
// ends if no form stays loaded.
void Application::unloadAll(int16_t mode) {
    dispatch([this, mode] {
        for (Form* form : forms_)
            if (form->loaded())
                form->unloadWithMode(mode);
    });
}

bool Application::anyFormLoaded() const {
    for (const Form* form : forms_)
        if (form->loaded())
            return true;
    return false;
}

void Application::endAtOnce(int status) {
    ended_ = true;
    exitStatus_ = status;
    services_.processExit.exitNow(status);
    // Still here only when a test keeps the process: take the windows down without any event.
    for (Form* form : forms_)
        form->discard();
    QCoreApplication::exit(status);
}

void Application::naturalEnd() {
    // Set before the forms are released, so that dispatch ignores events raised meanwhile. An End
    // thrown during release skips the remaining forms, but the exit below still follows.
    ended_ = true;
    ++depth_;
    try {
        for (Form* form : forms_)
            form->release();
    } catch (const ImmediateEnd&) {
    } catch (const RuntimeError& error) {
        --depth_;
        reportRuntimeError(error.number(), error.description());
        return;
    }
    --depth_;
    QCoreApplication::exit(exitStatus_);
}

void Application::reportRuntimeError(int number, const std::string& description) {
    // No handler runs from here on; the windows stay up behind the box, as the toolkit leaves them.
    ended_ = true;
    services_.messageBoxes.show("Run-time error '" + std::to_string(number) + "':\n\n" + description,
                                MbCritical, title_);
    endAtOnce(1);
}

int Application::MsgBox(const std::string& prompt, int flags, const std::string& title) {
    return services_.messageBoxes.show(prompt, flags, title.empty() ? title_ : title);
}

// A positive twipsPerPixel_ takes precedence over the screen. Otherwise 1440 twips to the inch are
// divided by the dpi and rounded: 96 gives 15, 120 gives 12.
double Application::twipsPerPixel() const {
    if (twipsPerPixel_ > 0)
        return twipsPerPixel_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? std::round(1440.0 / dpi) : 15.0;
}

double Application::screenWidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the width is 0; 1920 pixels at 15 twips give 28800.
    return (screen ? screen->geometry().width() : 0) * twipsPerPixel();
}

double Application::screenHeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->geometry().height() : 0) * twipsPerPixel();
}

} // namespace platform
