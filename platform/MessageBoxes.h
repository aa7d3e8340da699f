#pragma once
// Message boxes: the real ones are modal Qt boxes; tests plug in a recorder, since a real box would
// wait for a person.

#include <string>

namespace platform {

// Flags as the toolkit numbers them.
enum MessageBoxFlags : int {
    MbOkOnly = 0,
    MbCritical = 16,
    MbExclamation = 48,
    MbInformation = 64,
};

// The button the user pressed.
enum MessageBoxResult : int { IdOk = 1 };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns when the user has closed the box.
    virtual int show(const std::string& text, int flags, const std::string& title) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    int show(const std::string& text, int flags, const std::string& title) override;
};

} // namespace platform
