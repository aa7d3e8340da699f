#pragma once
// A push button. "&" marks its access key (Alt+letter); Default takes Enter, Cancel takes Esc, and
// Enter on a focused button presses that button.

#include "platform/DesignedControl.h"
#include "platform/Fonts.h"

#include <functional>

namespace platform {

struct CommandButtonProps {
    TwipRect rect;
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
    int tabIndex = 0;
    FontSpec font;
};

class CommandButton : public DesignedControl<CommandButtonProps> {
public:
    CommandButton(Form& form, std::string name, CommandButtonProps design, Control* container = nullptr);

    const std::string& Caption() const { return live_.caption; }
    bool Default() const { return live_.isDefault; }
    bool Cancel() const { return live_.isCancel; }
    int TabIndex() const { return live_.tabIndex; }

    // Raises Click, as a mouse click, Space, Enter or the access key do.
    void press();

    std::function<void()> Click;

protected:
    QWidget* startLive(QWidget* parent) override;
};

} // namespace platform
