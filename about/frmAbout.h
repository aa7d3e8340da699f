#pragma once
// The About window. (Its window definition and handlers are being written.)

#include "Form.h"

namespace platform::registry {
class Registry;
}

namespace about {

class frmAbout : public platform::Form {
public:
    frmAbout(platform::Application& app, platform::registry::Registry& registry);

private:
    platform::registry::Registry& registry_;
};

} // namespace about
