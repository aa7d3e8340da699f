#include "platform/DialogEdge.h"

#include "platform/Form.h"
#include "platform/QtColor.h"

#include <QPainter>
#include <QRect>

namespace platform {

namespace {

constexpr int EdgeWidth = 3;

constexpr BgrColor Light = ButtonFace;
constexpr BgrColor Highlight = 0x00FFFFFF;
constexpr BgrColor Shadow = 0x00808080;
constexpr BgrColor DarkShadow = 0x00000000;

// One ring of lines, one pixel wide, just inside the rectangle.
void ring(QPainter& painter, const QRect& r, BgrColor topLeft, BgrColor bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), toQColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), toQColor(topLeft));
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), toQColor(bottomRight));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), toQColor(bottomRight));
}

} // namespace

QMargins drawnFrameOf(const FormDefinition& d) {
    if (d.borderStyle == BorderStyle::FixedDialog && !hasTitleBar(d))
        return QMargins(EdgeWidth, EdgeWidth, EdgeWidth, EdgeWidth);
    return {};
}

void paintDialogEdge(QPainter& painter, const QRect& outer) {
    ring(painter, outer, Light, DarkShadow);
    ring(painter, outer.adjusted(1, 1, -1, -1), Highlight, Shadow);
    ring(painter, outer.adjusted(2, 2, -2, -2), ButtonFace, ButtonFace);
}

} // namespace platform
