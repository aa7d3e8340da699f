#include "platform/FrameExtents.h"

#include "platform/X11Window.h"

#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// What a window manager commonly draws when it cannot be asked: a thin border and a title bar.
constexpr QMargins TypicalFrame(1, 22, 1, 1);

} // namespace

QMargins frameExtentsOf(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const auto answered = x11::requestFrameExtents(window))
        return *answered;
    return TypicalFrame;
}

} // namespace platform
