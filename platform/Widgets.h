#pragma once
// The Qt widgets behind the toolkit's windows and controls, for the tests and the benchmark, which
// drive a window as a player does and read what it shows. The forms never reach Qt: nothing in game/
// or about/ includes this.

#include <QMenuBar>
#include <QWidget>

namespace platform {
class Control;
class Form;
} // namespace platform

namespace platform::widgets {

// The live top-level window, or null while the form is not loaded.
QWidget* window(const Form& form);
// Where the controls live: the client area below the menu bar; null while not loaded.
QWidget* clientArea(const Form& form);
// Null also for a window without a menu.
QMenuBar* menuBar(const Form& form);

// The control's live widget; null while its form is not loaded, and for a control without one.
QWidget* widget(const Control& control);

} // namespace platform::widgets
