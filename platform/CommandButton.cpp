#include "platform/CommandButton.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/QtFonts.h"

#include <QEvent>
#include <QPushButton>

namespace platform {

namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton& control, QWidget* parent) : QPushButton(parent), control_(control) {
        // Qt picks no default button by itself; Form::buttonForKey chooses from the Default and
        // Cancel values.
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, [this] { control_.press(); });
    }

protected:
    bool event(QEvent* event) override {
        // The access key presses the button at once, not after Qt's animated click.
        if (event->type() == QEvent::Shortcut) {
            // Focus moves first, so the Click handler already finds this button focused.
            setFocus(Qt::ShortcutFocusReason);
            control_.press();
            return true;
        }
        return QPushButton::event(event);
    }

private:
    CommandButton& control_;
};

} // namespace

CommandButton::CommandButton(Form& form, std::string name, CommandButtonProps design, Control* container)
    : DesignedControl(form, std::move(name), std::move(design), container, true) {}

QWidget* CommandButton::startLive(QWidget* parent) {
    auto* button = new ButtonWidget(*this, parent);
    button->setText(QString::fromStdString(live_.caption));
    button->setFont(makeFont(live_.font, twipsPerPixel()));
    button->setGeometry(toPixels(live_.rect));
    return button;
}

void CommandButton::press() {
    form().app().raiseEvent(Click);
}

} // namespace platform
