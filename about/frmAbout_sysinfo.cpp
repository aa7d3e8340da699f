// "&System Info...": the system-information tool, found through two registry values and started as a
// program of its own.
#include "about/frmAbout.h"

#include "about/GetKeyValue.h"
#include "platform/Application.h"
#include "platform/MessageBoxes.h"
#include "platform/RuntimeError.h"
#include "platform/launch/FileTest.h"
#include "platform/launch/ProgramStart.h"
#include "platform/registry/Registry.h"

namespace about {

namespace {

// Where the tool's own path is kept.
constexpr const char* SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* SysInfoValue = "PATH";
// Failing that, the folder that holds it.
constexpr const char* SysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* SysInfoFolderValue = "MSINFO";
constexpr const char* SysInfoFile = "\\MSINFO32.EXE";

} // namespace

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    namespace reg = platform::registry;
    using platform::launch::findFirstFile;
    using platform::launch::startProgram;
    try {
        std::string SysInfoPath;
        // A path that was read is started untested: if it does not start, the folder is not tried.
        if (GetKeyValue(reg::HKEY_LOCAL_MACHINE, SysInfoKey, SysInfoValue, SysInfoPath)) {
            startProgram(SysInfoPath);
            return;
        }
        if (GetKeyValue(reg::HKEY_LOCAL_MACHINE, SysInfoFolderKey, SysInfoFolderValue, SysInfoPath) &&
            !findFirstFile(SysInfoPath + SysInfoFile).empty()) {
            SysInfoPath += SysInfoFile;
            startProgram(SysInfoPath);
            return;
        }
    } catch (const platform::RuntimeError&) {
        // Any failure on the way ends in the one message below.
    }
    app().MsgBox("System Information Is Unavailable At This Time", platform::MbOkOnly);
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::string& KeyVal) {
    return ::GetKeyValue(registry_, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace about
