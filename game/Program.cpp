/*
 * Hands every window the same Program, through which they share state, and shows frmintro first,
 * inside dispatch.
 */
#include "game/Program.h"

namespace game {

Program::Program(platform::Services services, platform::registry::Registry& registry)
    : Application(services, "frobbi"), frmprincipale(*this), frmcont(*this), frmintro(*this), Frmistr(*this),
      frmAbout(*this, registry) {}

void Program::start() {
    dispatch([this] { frmintro.Show(); });
}

} // namespace game
