#pragma once
// One run of the game: every window of it (each the one instance of that window for the whole run)
// and the game state. Windows reach each other through here, never through globals, so a test can
// build a fresh program in one line.

#include "about/frmAbout.h"
#include "game/Frmistr.h"
#include "game/Module1.h"
#include "game/frmcont.h"
#include "game/frmintro.h"
#include "game/frmprincipale.h"
#include "platform/Application.h"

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
