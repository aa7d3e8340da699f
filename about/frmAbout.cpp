#include "frmAbout.h"

namespace about {

frmAbout::frmAbout(platform::Application& app, platform::registry::Registry& registry)
    : Form(app, "frmAbout", {}), registry_(registry) {}

} // namespace about
