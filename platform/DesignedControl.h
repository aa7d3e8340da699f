#pragma once
// A control whose properties come twice: the design values of the window's definition, and the live
// values that handlers read and change while the form is loaded. Every load starts the live values
// afresh from the design values.

#include "platform/Control.h"

#include <string>
#include <utility>

namespace platform {

template <typename P> class DesignedControl : public Control {
public:
    using Props = P;

    const Props& live() const { return live_; }

protected:
    DesignedControl(Form& form, std::string name, Props design, Control* container, bool windowed)
        : Control(form, std::move(name), container, windowed), design_(std::move(design)), live_(design_) {}

    void restoreDesignValues() override { live_ = design_; }

private:
    Props design_;

protected:
    Props live_;
};

} // namespace platform
