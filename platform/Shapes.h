#pragma once
// Frames, shapes and lines.

#include "platform/Colors.h"
#include "platform/DesignedControl.h"

namespace platform {

struct FrameProps {
    TwipRect rect;
    BgrColor backColor = ButtonFace;
    bool border = true; // the toolkit's default etched frame
};

// A frame has a window of its own and holds controls placed from its top-left corner.
class Frame : public DesignedControl<FrameProps> {
public:
    Frame(Form& form, std::string name, FrameProps design, Control* container = nullptr);

protected:
    QWidget* startLive(QWidget* parent) override;
};

struct ShapeProps {
    TwipRect rect;
    BgrColor borderColor = 0;
    int borderWidth = 1; // pixels
    bool filled = false;
    BgrColor fillColor = 0;
};

// A rectangle shape; no window of its own.
class Shape : public DesignedControl<ShapeProps> {
public:
    Shape(Form& form, std::string name, ShapeProps design, Control* container = nullptr);

protected:
    QWidget* startLive(QWidget* parent) override;
};

struct LineProps {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
    BgrColor borderColor = 0;
    int borderWidth = 1; // pixels
};

// A straight line; no window of its own.
class Line : public DesignedControl<LineProps> {
public:
    Line(Form& form, std::string name, LineProps design, Control* container = nullptr);

protected:
    QWidget* startLive(QWidget* parent) override;
};

} // namespace platform
