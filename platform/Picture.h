#pragma once
// Picture boxes and image controls: a picture drawn opaque at its own pixel size.

#include "platform/Colors.h"
#include "platform/DesignedControl.h"
#include "platform/Graphics.h"

#include <functional>

namespace platform {

struct PictureBoxProps {
    TwipRect rect;
    Picture picture;
    bool autoSize = true; // takes the size of its picture
    bool visible = true;
    bool enabled = true;
    BgrColor backColor = ButtonFace;
};

// A picture box has a window of its own and raises Click only while shown and enabled.
class PictureBox : public DesignedControl<PictureBoxProps> {
public:
    PictureBox(Form& form, std::string name, PictureBoxProps design, Control* container = nullptr);

    bool Visible() const { return live_.visible; }
    void setVisible(bool visible);
    bool Enabled() const { return live_.enabled; }
    void setEnabled(bool enabled);

    // Called by the widget for a completed left click.
    void clicked();

    std::function<void()> Click;

protected:
    QWidget* startLive(QWidget* parent) override;
};

struct ImageProps {
    TwipRect rect;
    Picture picture;
    bool visible = true;
};

// An image control has no window and no handler: clicks on it do nothing.
class Image : public DesignedControl<ImageProps> {
public:
    Image(Form& form, std::string name, ImageProps design, Control* container = nullptr);

protected:
    QWidget* startLive(QWidget* parent) override;
};

} // namespace platform
