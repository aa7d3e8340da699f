#pragma once
// The instructions window: what the game is about and how levels are won. Modeless and resizable;
// "&RITORNA" closes it.

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace game {

class Program;

class Frmistr : public platform::Form {
public:
    explicit Frmistr(Program& program);

    platform::Label Label1;
    platform::Label Label2;
    platform::Label Label3;
    platform::CommandButton Command1;

private:
    void Command1_Click();
};

} // namespace game
