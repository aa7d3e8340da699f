#pragma once
// The start-up splash. (Its window definition and handlers are being written.)

#include "Form.h"

namespace game {

class Program;

class frmintro : public platform::Form {
public:
    explicit frmintro(Program& program);

private:
    Program& program_;
};

} // namespace game
