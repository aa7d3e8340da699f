#pragma once
// The frame that the window system draws around a top-level window. Qt knows it only once the
// window manager has mapped the window, but a form centres itself before it is first shown.

#include <QMargins>

class QWidget;

namespace platform {

QMargins frameExtentsOf(const QWidget& window);

} // namespace platform
