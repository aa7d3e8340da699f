#pragma once
// What a top-level window asks of the window system, read back from the live Qt window, so a test
// states a window's decorations in one line.

#include <QWidget>
#include <ostream>

namespace testing_support {

struct Decorations {
    bool titleBar = false;
    bool closeBox = false;
    bool minimiseBox = false;
    bool maximiseBox = false;
    bool sizable = false;
    bool taskbarButton = false;

    bool operator==(const Decorations&) const = default;
};

inline Decorations decorationsOf(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return {.titleBar = !(flags & Qt::FramelessWindowHint),
            .closeBox = bool(flags & Qt::WindowCloseButtonHint),
            .minimiseBox = bool(flags & Qt::WindowMinimizeButtonHint),
            .maximiseBox = bool(flags & Qt::WindowMaximizeButtonHint),
            .sizable = window.minimumSize() != window.maximumSize(),
            .taskbarButton = window.windowType() == Qt::Window};
}

inline void PrintTo(const Decorations& d, std::ostream* out) {
    *out << "{title bar " << d.titleBar << ", close " << d.closeBox << ", minimise " << d.minimiseBox
         << ", maximise " << d.maximiseBox << ", sizable " << d.sizable << ", taskbar " << d.taskbarButton
         << "}";
}

} // namespace testing_support
