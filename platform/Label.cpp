/*
 * Paints a label from its control's live properties and keeps the widget in step with them. The
 * widget reads those properties afresh at each paint, while font and geometry are pushed to it by
 * show(), at load and from refresh() after a caption or font change.
 */
#include "platform/Label.h"

#include "platform/QtColor.h"
#include "platform/QtFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class LabelWidget : public QWidget {
public:
    LabelWidget(const Label& label, QWidget* parent) : QWidget(parent), label_(label) {
        // A label has no window of its own: clicks fall through to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const LabelProps& p = label_.live();
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(p.backColor));
        QRect textArea = rect();
        if (p.border) {
            painter.setPen(Qt::black);
            // drawRect outlines one pixel beyond the given size, so 99 by 19 frames a 100 by 20
            // label exactly.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            textArea.adjust(1, 1, -1, -1);
        }
        painter.setFont(font());
        painter.setPen(toQColor(p.foreColor));
        int flags = Qt::AlignTop;
        flags |= p.alignment == Alignment::Center  ? Qt::AlignHCenter
                 : p.alignment == Alignment::Right ? Qt::AlignRight
                                                   : Qt::AlignLeft;
        // An autosized caption is measured as one line; wrapping would drop its last word if the
        // box came out slightly narrow.
        if (!p.autoSize)
            flags |= Qt::TextWordWrap;
        painter.setClipRect(textArea);
        painter.drawText(textArea, flags, QString::fromStdString(p.caption));
    }

private:
    const Label& label_;
};

} // namespace

Label::Label(Form& form, std::string name, LabelProps design, Control* container)
    : DesignedControl(form, std::move(name), std::move(design), container, false) {}

QWidget* Label::startLive(QWidget* parent) {
    // A load shows the definition's size, which is the one the text gave at design time, even
    // where this platform's face measures the text otherwise; AutoSize acts on later changes.
    auto* widget = new LabelWidget(*this, parent);
    show(*widget);
    return widget;
}

void Label::setCaption(const std::string& caption) {
    live_.caption = caption;
    refresh();
}

void Label::setFontSize(float points) {
    live_.font.size = points;
    refresh();
}

void Label::fitToCaption() {
    const double tpp = twipsPerPixel();
    const QFontMetrics metrics(makeFont(live_.font, tpp));
    // One pixel of border per side: a 60 pixel caption gives 62, or 930 twips at 15 to the pixel.
    const int border = live_.border ? 2 : 0;
    live_.rect.width = (metrics.horizontalAdvance(QString::fromStdString(live_.caption)) + border) * tpp;
    live_.rect.height = (metrics.height() + border) * tpp;
}

void Label::refresh() {
    // Fitting comes first because show() places the widget by live_.rect; without a widget only
    // live_ changes.
    if (live_.autoSize)
        fitToCaption();
    if (QWidget* w = widget()) {
        show(*w);
        // A caption of equal width leaves the geometry as it was, so the repaint is asked for
        // explicitly.
        w->update();
    }
}

void Label::show(QWidget& widget) const {
    widget.setFont(makeFont(live_.font, twipsPerPixel()));
    widget.setGeometry(toPixels(live_.rect));
}

} // namespace platform
