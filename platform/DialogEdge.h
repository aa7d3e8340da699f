#pragma once
// The fixed-dialog border of a window without a title bar. A window manager draws no border without
// a title bar, so the window draws its own: a raised edge around the client area.

#include <QMargins>

class QPainter;
class QRect;

namespace platform {

struct FormDefinition;

// The edge's width on each side: nothing for a window whose frame the window manager draws.
QMargins drawnFrameOf(const FormDefinition& definition);

// The raised edge along the inside of the outer rectangle: light lines on the top and left, dark
// on the bottom and right, and a line of button face next to the client area.
void paintDialogEdge(QPainter& painter, const QRect& outer);

} // namespace platform
