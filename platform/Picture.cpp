/*
 * Shows pictures unscaled from the top-left corner over a back colour, at sizes worked out when a
 * load starts the control. A left click on a picture box runs from the widget's press and release
 * to clicked(), which checks the live state and hands Click to the application; an image lets the
 * mouse through.
 */
#include "platform/Picture.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/QtColor.h"
#include "platform/QtGraphics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(const QImage& picture, BgrColor back, QWidget* parent)
        : QWidget(parent), picture_(picture), back_(back) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(back_));
        painter.drawImage(QPoint(0, 0), picture_);
    }

private:
    QImage picture_;
    BgrColor back_;
};

class PictureBoxWidget : public PictureWidget {
public:
    PictureBoxWidget(PictureBox& box, QWidget* parent)
        : PictureWidget(toQImage(box.live().picture), box.live().backColor, parent), box_(box) {}

protected:
    // Records whether the latest press was the left button, so pressing another one meanwhile
    // cancels the click. Qt's default double-click handler calls this too, so the second click of
    // a pair also counts.
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared before the handler runs and also when the release falls outside, so no press
        // carries over to a later release.
        pressed_ = false;
        if (click)
            box_.clicked();
    }

private:
    PictureBox& box_;
    bool pressed_ = false;
};

// The rectangle at the picture's own size, or as it was for no picture.
TwipRect fittedToPicture(TwipRect rect, const QImage& picture, double tpp) {
    if (picture.isNull())
        return rect;
    // A 32 by 16 picture at 15 twips per pixel becomes 480 by 240 twips; left and top stay.
    rect.width = picture.width() * tpp;
    rect.height = picture.height() * tpp;
    return rect;
}

} // namespace

PictureBox::PictureBox(Form& form, std::string name, PictureBoxProps design, Control* container)
    : DesignedControl(form, std::move(name), std::move(design), container, true) {}

QWidget* PictureBox::startLive(QWidget* parent) {
    // The live rectangle must be fitted before the widget takes its geometry from it.
    if (live_.autoSize)
        live_.rect = fittedToPicture(live_.rect, toQImage(live_.picture), twipsPerPixel());
    auto* widget = new PictureBoxWidget(*this, parent);
    widget->setGeometry(toPixels(live_.rect));
    widget->setEnabled(live_.enabled);
    widget->setVisible(live_.visible);
    return widget;
}

void PictureBox::setVisible(bool visible) {
    live_.visible = visible;
    if (QWidget* w = widget())
        w->setVisible(visible);
}

void PictureBox::setEnabled(bool enabled) {
    live_.enabled = enabled;
    if (QWidget* w = widget())
        w->setEnabled(enabled);
}

void PictureBox::clicked() {
    // Tested here too, since clicked() is public and can be called without a mouse event.
    if (!live_.visible || !live_.enabled)
        return;
    form().app().raiseEvent(Click);
}

Image::Image(Form& form, std::string name, ImageProps design, Control* container)
    : DesignedControl(form, std::move(name), std::move(design), container, false) {}

QWidget* Image::startLive(QWidget* parent) {
    // Drawn unscaled: the control takes the picture's pixel size.
    const QImage picture = toQImage(live_.picture);
    live_.rect = fittedToPicture(live_.rect, picture, twipsPerPixel());
    auto* widget = new PictureWidget(picture, ButtonFace, parent);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(toPixels(live_.rect));
    widget->setVisible(live_.visible);
    return widget;
}

} // namespace platform
