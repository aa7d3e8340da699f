#pragma once
// The frame that the window system draws around a top-level window. Qt knows it only once the
// window manager has mapped the window, but a form centres itself before it is first shown.

#include <QMargins>

class QWidget;

namespace platform {

// Qt's own figure once it has one; before that, the window manager's answer (which may take a
// moment to come, so ask once per window), or a typical frame when none answers.
QMargins frameExtentsOf(const QWidget& window);

} // namespace platform
