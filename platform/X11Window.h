#pragma once
// What only an X11 window manager can tell or be told about a top-level window before it is mapped.
// Elsewhere these do nothing.

#include <QMargins>
#include <optional>

class QWidget;

namespace platform::x11 {

// The frame the window manager will draw around this (created, not yet mapped) window, asked with
// _NET_REQUEST_FRAME_EXTENTS; nothing when no window manager answers.
std::optional<QMargins> requestFrameExtents(const QWidget& window);

// Asks taskbars and pagers to leave the window out.
void skipTaskbar(const QWidget& window);

} // namespace platform::x11
