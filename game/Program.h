#pragma once
// One run of the game: every window of it (each the one instance of that window for the whole run)
// and the game state. Windows reach each other through here, never through globals, so a test can
// build a fresh program in one line.

#include "Application.h"
#include "Frmistr.h"
#include "Module1.h"
#include "frmAbout.h"
#include "frmcont.h"
#include "frmintro.h"
#include "frmprincipale.h"

namespace platform::registry {
class Registry;
}

namespace game {

class Program : public platform::Application {
public:
    Program(platform::Services services, platform::registry::Registry& registry);

    // The toolkit's start: loads and shows the start-up window; nothing of the program runs before.
    void start();

    Module1 module1;
    class frmprincipale frmprincipale;
    class frmcont frmcont;
    class frmintro frmintro;
    class Frmistr Frmistr;
    about::frmAbout frmAbout;
};

} // namespace game
