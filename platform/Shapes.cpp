/*
 * Builds the widgets of the controls that only draw. Each startLive() hands a PaintedWidget a
 * function that holds copies of the values it paints with, so painting never reaches back into the
 * control, and a later change to live_ does not show in a widget already made. Frames and shapes
 * are placed by their rectangle; a line works out its own bounds and draws relative to them.
 */
#include "platform/Shapes.h"

#include "platform/QtColor.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// A widget that paints itself with a function; for the controls that only draw.
class PaintedWidget : public QWidget {
public:
    // windowless lets the mouse through to whatever lies beneath; a frame passes false and keeps
    // it.
    PaintedWidget(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint, bool windowless)
        : QWidget(parent), paint_(std::move(paint)) {
        if (windowless)
            setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

} // namespace

Frame::Frame(Form& form, std::string name, FrameProps design, Control* container)
    : DesignedControl(form, std::move(name), design, container, true) {}

QWidget* Frame::startLive(QWidget* parent) {
    const FrameProps props = live_;
    auto* widget = new PaintedWidget(
        parent,
        [props](QPainter& painter, const QRect& area) {
            painter.fillRect(area, toQColor(props.backColor));
            if (!props.border)
                return;
            // Etched: a grey line with a white one a pixel lower and to the right.
            const QRect outer = area.adjusted(0, 0, -2, -2);
            // The outline is two pixels smaller than the area, because drawRect reaches one beyond
            // the size and the white copy shifts by one more.
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(outer);
            painter.setPen(Qt::white);
            painter.drawRect(outer.translated(1, 1));
        },
        false);
    widget->setGeometry(toPixels(live_.rect));
    return widget;
}

Shape::Shape(Form& form, std::string name, ShapeProps design, Control* container)
    : DesignedControl(form, std::move(name), design, container, false) {}

QWidget* Shape::startLive(QWidget* parent) {
    const ShapeProps props = live_;
    auto* widget = new PaintedWidget(
        parent,
        [props](QPainter& painter, const QRect& area) {
            if (props.filled)
                painter.fillRect(area, toQColor(props.fillColor));
            // The border lies inside the shape's rectangle.
            const int w = props.borderWidth;
            const QColor color = toQColor(props.borderColor);
            painter.fillRect(QRect(area.left(), area.top(), area.width(), w), color);
            // bottom() is the last row inside: for height 10 and width 2 it is 9, and the strip
            // fills rows 8 and 9.
            painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), color);
            painter.fillRect(QRect(area.left(), area.top(), w, area.height()), color);
            painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), color);
        },
        true);
    widget->setGeometry(toPixels(live_.rect));
    return widget;
}

Line::Line(Form& form, std::string name, LineProps design, Control* container)
    : DesignedControl(form, std::move(name), design, container, false) {}

QWidget* Line::startLive(QWidget* parent) {
    const double tpp = twipsPerPixel();
    const auto px = [tpp](double twips) { return twipsToPixels(twips, tpp); };
    // Ends become whole pixels before they are compared below, so a slope too slight to survive
    // the conversion is drawn as a straight bar.
    const QPoint from(px(live_.x1), px(live_.y1));
    const QPoint to(px(live_.x2), px(live_.y2));
    // A width of 0 would fill nothing, so one pixel is the least.
    const int width = std::max(1, live_.borderWidth);
    const QRect bounds = QRect(from, to).normalized().adjusted(0, 0, width, width);
    // The paint function draws in the widget's coordinates, so both ends are taken relative to
    // this corner.
    const QPoint origin = bounds.topLeft();
    const QColor color = toQColor(live_.borderColor);
    auto* widget = new PaintedWidget(
        parent,
        [color, from = from - origin, to = to - origin, width](QPainter& painter, const QRect&) {
            // As the system draws lines: from the first point up to, not including, the last, and a
            // thick line grows below and right of its coordinates.
            if (from.y() == to.y()) {
                // From (10, 5) to (30, 5) at width 1 this fills 20 pixels, columns 10 to 29 of the
                // parent; equal ends draw nothing.
                painter.fillRect(
                    QRect(std::min(from.x(), to.x()), from.y(), std::abs(to.x() - from.x()), width), color);
                return;
            }
            if (from.x() == to.x()) {
                painter.fillRect(
                    QRect(from.x(), std::min(from.y(), to.y()), width, std::abs(to.y() - from.y())), color);
                return;
            }
            QPen pen(color);
            pen.setWidth(width);
            painter.setPen(pen);
            painter.drawLine(from, to);
        },
        true);
    widget->setGeometry(bounds);
    return widget;
}

} // namespace platform
