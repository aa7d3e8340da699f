/*
 * Hands out the Qt widgets behind forms and controls, asking for them through Access alone; the
 * client area and the menu bar are reached by way of the live window, so both are null whenever
 * that window is.
 */
#include "platform/Widgets.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"

namespace platform::widgets {

struct Access {
    static FormWindow* windowOf(const Form& form) { return form.liveWindow(); }
    static QWidget* widgetOf(const Control& control) { return control.widget(); }
};

QWidget* window(const Form& form) {
    return Access::windowOf(form);
}

QWidget* clientArea(const Form& form) {
    const FormWindow* window = Access::windowOf(form);
    return window ? window->client() : nullptr;
}

QMenuBar* menuBar(const Form& form) {
    const FormWindow* window = Access::windowOf(form);
    return window ? window->menuBar() : nullptr;
}

QWidget* widget(const Control& control) {
    return Access::widgetOf(control);
}

} // namespace platform::widgets
