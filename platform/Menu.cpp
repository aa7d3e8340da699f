/*
 * Enters a menu item in its form's list by address, not by copy.
 */
#include "platform/Menu.h"

#include "platform/Form.h"

namespace platform {

Menu::Menu(Form& form, std::string name, std::string caption, Menu* parent)
    : name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {
    form.menus_.push_back(this);
}

} // namespace platform
