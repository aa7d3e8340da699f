#include "frmintro.h"

#include "Program.h"

namespace game {

frmintro::frmintro(Program& program) : Form(program, "frmintro", {}), program_(program) {}

} // namespace game
