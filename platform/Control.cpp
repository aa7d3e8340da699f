#include "Control.h"

#include "Application.h"
#include "Form.h"

#include <cmath>

namespace platform {

Control::Control(Form& form, std::string name, Control* container, bool windowed)
    : form_(form), name_(std::move(name)), container_(container), windowed_(windowed) {}

Control::~Control() = default;

double Control::twipsPerPixel() const {
    return form_.app().twipsPerPixel();
}

QRect Control::toPixels(const TwipRect& rect) const {
    const double tpp = twipsPerPixel();
    const int left = static_cast<int>(std::lround(rect.left / tpp));
    const int top = static_cast<int>(std::lround(rect.top / tpp));
    const int width = static_cast<int>(std::lround(rect.width / tpp));
    const int height = static_cast<int>(std::lround(rect.height / tpp));
    return QRect(left, top, width, height);
}

} // namespace platform
