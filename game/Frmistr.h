#pragma once
// The instructions window. (Its window definition and handler are being written.)

#include "Form.h"

namespace game {

class Program;

class Frmistr : public platform::Form {
public:
    explicit Frmistr(Program& program);
};

} // namespace game
