#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Twips.h"

#include <QRect>

namespace platform {

Control::Control(Form& form, std::string name, Control* container, bool windowed)
    : form_(form), name_(std::move(name)), container_(container), windowed_(windowed) {
    form_.controls_.push_back(this);
}

Control::~Control() {
    std::erase(form_.controls_, this);
}

double Control::twipsPerPixel() const {
    return form_.app().twipsPerPixel();
}

// Position and size are converted separately; at 15 twips per pixel, a width of 1500 becomes 100
// pixels.
QRect Control::toPixels(const TwipRect& rect) const {
    const double tpp = twipsPerPixel();
    return QRect(twipsToPixels(rect.left, tpp), twipsToPixels(rect.top, tpp), twipsToPixels(rect.width, tpp),
                 twipsToPixels(rect.height, tpp));
}

} // namespace platform
