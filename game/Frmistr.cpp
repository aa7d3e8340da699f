#include "Frmistr.h"

#include "Program.h"

namespace game {

Frmistr::Frmistr(Program& program) : Form(program, "Frmistr", {}) {}

} // namespace game
