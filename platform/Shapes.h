#pragma once
// Frames, shapes and lines.

#include "Colors.h"
#include "Control.h"

namespace platform {

struct FrameProps {
    TwipRect rect;
    BgrColor backColor = ButtonFace;
    bool border = true; // the toolkit's default etched frame
};

// A frame has a window of its own and holds controls placed from its top-left corner.
class Frame : public Control {
public:
    Frame(Form& form, std::string name, FrameProps design, Control* container = nullptr);
    const FrameProps& live() const { return live_; }

protected:
    void reset() override { live_ = design_; }
    QWidget* createWidget(QWidget* parent) override;

private:
    FrameProps design_;
    FrameProps live_;
};

struct ShapeProps {
    TwipRect rect;
    BgrColor borderColor = 0;
    int borderWidth = 1; // pixels
    bool filled = false;
    BgrColor fillColor = 0;
};

// A rectangle shape; no window of its own.
class Shape : public Control {
public:
    Shape(Form& form, std::string name, ShapeProps design, Control* container = nullptr);
    const ShapeProps& live() const { return live_; }

protected:
    void reset() override { live_ = design_; }
    QWidget* createWidget(QWidget* parent) override;

private:
    ShapeProps design_;
    ShapeProps live_;
};

struct LineProps {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
    BgrColor borderColor = 0;
    int borderWidth = 1; // pixels
};

// A straight line; no window of its own.
class Line : public Control {
public:
    using Props = LineProps;
    Line(Form& form, std::string name, LineProps design, Control* container = nullptr);
    const LineProps& live() const { return live_; }

protected:
    void reset() override { live_ = design_; }
    QWidget* createWidget(QWidget* parent) override;

private:
    LineProps design_;
    LineProps live_;
};

} // namespace platform
