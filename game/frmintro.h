#pragma once
// The start-up splash: title, maker, logo and version lines on black, with no title bar and no
// taskbar button. After 2.5 s it hands over to the board; a typed character closes it first, and
// with it the program, before the board was ever shown.

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/Shapes.h"
#include "platform/Timer.h"

namespace game {

class Program;

class frmintro : public platform::Form {
public:
    explicit frmintro(Program& program);

    // Every control lies inside Frame1; the labels, shape and image stand front to back.
    platform::Frame Frame1;
    platform::Timer Timer1;
    platform::Label lblCompanyProduct;
    platform::Label Label2;
    platform::Shape Shape1;
    platform::Image Image2;
    platform::Label Label1;
    platform::Label lblWarning;
    platform::Label lblVersion;
    platform::Label lblPlatform;

protected:
    bool hasKeyPress() const override { return true; }
    void Form_KeyPress(int16_t& KeyAscii) override;

private:
    void Timer1_Timer();

    Program& program_;
};

} // namespace game
