#pragma once
// The "READY?" countdown before every game: a red number counting 5 down to 1, growing 15 points
// every 100 ms; at 0 it hands over to the board with a game starting.

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

namespace game {

class Program;

class frmcont : public platform::Form {
public:
    explicit frmcont(Program& program);

    platform::Timer Timer1;
    platform::Label Label2;
    platform::Label Label1;

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();

    Program& program_;
};

} // namespace game
