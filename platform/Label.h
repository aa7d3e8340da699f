#pragma once
// A label: a caption painted over its back colour. Without AutoSize it keeps its size, breaks its
// caption into lines at blanks and cuts off what does not fit; with AutoSize it takes the size of
// its one-line caption, keeping its left and top edges, whenever its caption or font changes. A load
// shows it at its definition's size.

#include "platform/Colors.h"
#include "platform/DesignedControl.h"
#include "platform/Fonts.h"

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct LabelProps {
    TwipRect rect;
    std::string caption;
    FontSpec font;
    BgrColor foreColor = ButtonText;
    BgrColor backColor = ButtonFace;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool border = false; // single-line border
};

class Label : public DesignedControl<LabelProps> {
public:
    Label(Form& form, std::string name, LabelProps design, Control* container = nullptr);

    const std::string& Caption() const { return live_.caption; }
    void setCaption(const std::string& caption);

    // Points, read back exactly as set.
    float FontSize() const { return live_.font.size; }
    void setFontSize(float points);

protected:
    QWidget* startLive(QWidget* parent) override;

private:
    void fitToCaption();
    void refresh();
    // The live font, place and size on the label's widget.
    void show(QWidget& widget) const;
};

} // namespace platform
