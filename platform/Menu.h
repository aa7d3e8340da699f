#pragma once
// A menu item of a form's menu bar: an item on the bar (with or without a drop-down) or an item of
// a drop-down. "&" marks the access key; "-" is a separator.

#include <functional>
#include <string>

namespace platform {

class Form;

class Menu {
public:
    // Items register with their form in the order they are made, which is the menu's order.
    Menu(Form& form, std::string name, std::string caption, Menu* parent = nullptr);

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    Menu* parent() const { return parent_; }
    bool isSeparator() const { return caption_ == "-"; }

    // The Click handler; none for items that only open a drop-down.
    std::function<void()> Click;

private:
    std::string name_;
    std::string caption_;
    Menu* parent_;
};

} // namespace platform
