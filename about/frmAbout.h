#pragma once
// The About window: the game's title, version, description and a warning line above an etched rule,
// "OK" to close it and "&System Info..." to start the machine's system-information tool, found through
// the registry.

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shapes.h"

#include <cstdint>
#include <string>

namespace platform::registry {
class Registry;
}

namespace about {

class frmAbout : public platform::Form {
public:
    frmAbout(platform::Application& app, platform::registry::Registry& registry);

    platform::CommandButton cmdOK;
    platform::CommandButton cmdSysInfo;
    platform::ControlArray<platform::Line> Line1;
    platform::Label lblDescription;
    platform::Label lblTitle;
    platform::Label lblVersion;
    platform::Label lblDisclaimer;

    // Starts the system-information tool, or says that it cannot be found or started.
    void StartSysInfo();
    // One registry value as text, read from this window's registry (see GetKeyValue.h).
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                     std::string& KeyVal);

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();

    platform::registry::Registry& registry_;
};

} // namespace about
