#pragma once
// A control of a form: a handle that holds the control's design-time values and, while its form is
// loaded, the live values and the widget that shows them. Every load builds the widget afresh from
// the design values; unloading drops it. A control joins its form as it is made, so the order in
// which a form makes its controls is the order of the window's definition.

#include <string>

class QRect;
class QWidget;

namespace platform {

class Form;

namespace widgets {
struct Access;
}

// Place and size in twips, relative to the container (the client area or a frame).
struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};

class Control {
public:
    // windowed: the control has a window of its own (frames, picture boxes, buttons), and so lies
    // above the controls that have none (labels, images, shapes, lines).
    Control(Form& form, std::string name, Control* container, bool windowed);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }
    bool windowed() const { return windowed_; }

protected:
    friend class Form;
    friend class FormWindow;
    friend struct widgets::Access;

    // The live widget; null while the form is not loaded (and for controls with no widget).
    QWidget* widget() const { return widget_; }
    // The first step of a load: the live values back to the design values.
    virtual void restoreDesignValues() = 0;
    // The rest of the load: builds the widget under parent from the live values, and starts what
    // runs (a timer's first period). Returns the widget, or null for a control without one.
    virtual QWidget* startLive(QWidget* parent) = 0;
    // The form is unloading: stops what runs (a timer's period).
    virtual void stopLive() {}

    // Pixel rectangle for a twip rectangle on this form's screen.
    QRect toPixels(const TwipRect& rect) const;
    double twipsPerPixel() const;

private:
    Form& form_;
    std::string name_;
    Control* container_;
    bool windowed_;
    QWidget* widget_ = nullptr;
};

} // namespace platform
