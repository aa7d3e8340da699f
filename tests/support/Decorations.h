#pragma once
// What a top-level window asks of the window system, read back from the live Qt window, so a test
// states a window's decorations in one line.

#include <QImage>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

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

// The lines of the border that a window draws itself, as its pixels show them at the middle of each
// side, from the outside in: "#rrggbb" names, so a failure reads plainly.
struct DrawnEdge {
    std::vector<std::string> top, left, bottom, right;
    bool operator==(const DrawnEdge&) const = default;
};

inline DrawnEdge drawnEdgeOf(QWidget& window, int depth) {
    const QImage shot = window.grab().toImage();
    const int w = shot.width(), h = shot.height();
    DrawnEdge edge;
    for (int i = 0; i < depth; ++i) {
        edge.top.push_back(shot.pixelColor(w / 2, i).name().toStdString());
        edge.left.push_back(shot.pixelColor(i, h / 2).name().toStdString());
        edge.bottom.push_back(shot.pixelColor(w / 2, h - 1 - i).name().toStdString());
        edge.right.push_back(shot.pixelColor(w - 1 - i, h / 2).name().toStdString());
    }
    return edge;
}

// The raised fixed-dialog edge: light outside and highlight inside at the top and left, black
// outside and shadow inside at the bottom and right, then a line of button face.
inline const DrawnEdge RaisedDialogEdge{{"#c0c0c0", "#ffffff", "#c0c0c0"},
                                        {"#c0c0c0", "#ffffff", "#c0c0c0"},
                                        {"#000000", "#808080", "#c0c0c0"},
                                        {"#000000", "#808080", "#c0c0c0"}};

inline void PrintTo(const DrawnEdge& e, std::ostream* out) {
    const auto side = [out](const char* name, const std::vector<std::string>& lines) {
        *out << name << ":";
        for (const auto& line : lines)
            *out << " " << line;
        *out << "; ";
    };
    side("top", e.top), side("left", e.left), side("bottom", e.bottom), side("right", e.right);
}

} // namespace testing_support
