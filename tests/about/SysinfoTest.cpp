// "&System Info..." over real registry files, with real small programs standing in for the tool: each
// records in a file of its own that it ran.
#include "platform/Widgets.h"
#include "tests/about/AboutRig.h"
#include "tests/support/RegistryFileText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitForFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace widgets = platform::widgets;

namespace {

namespace fs = std::filesystem;
using about_test::Opened;
using testing_support::hexData;
using testing_support::quoted;
using testing_support::windowsStyle;

// The scratch folder of one test: the tool where PATH names it, a folder that holds MSINFO32.EXE (in
// another case, as a folder may spell it, beside a folder of that name in a third case), an empty folder,
// another tool to prove the registry is read at every press, and the registry file, which the rig's
// program reads.
struct Machine {
    testing_support::ScratchFolder scratch;
    fs::path pathTool = tool("Shared Tools/msinfo/path tool", "path tool ran");
    fs::path toolFolder = tool("Common Files/MSInfo/msinfo32.exe", "folder tool ran").parent_path();
    fs::path emptyFolder = scratch.path() / "Empty";
    fs::path otherTool = tool("other/tool", "other tool ran");
    fs::path registryFile = scratch.path() / "registry.reg";

    explicit Machine(Opened& rig) {
        fs::create_directories(emptyFolder);
        // A folder whose name differs from the tool's only in case, first in name order: not the tool.
        fs::create_directories(toolFolder / "MSINFO32.exe");
        // The program holds the rig's registry: point that one at this machine's file.
        rig.registry = platform::registry::FileRegistry(registryFile);
    }

    fs::path tool(const fs::path& where, const std::string& marker) {
        return scratch.writeScript(where, "echo ran >> '" + (scratch.path() / marker).string() + "'\n");
    }
    int runs(const std::string& marker, int times) const {
        return testing_support::waitForLines(scratch.path() / marker, times);
    }
    bool ran(const std::string& marker) const { return fs::exists(scratch.path() / marker); }

    // PATH and MSINFO as the file's lines give them; an empty text leaves the value out.
    void setRegistry(const std::string& pathData, const std::string& folderData) const {
        std::string text =
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n";
        if (!pathData.empty())
            text += "\"PATH\"=" + pathData + "\r\n";
        text += "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\r\n";
        if (!folderData.empty())
            text += "\"MSINFO\"=" + folderData + "\r\n";
        scratch.write(registryFile.filename(), text);
    }
};

void pressSystemInfo(Opened& rig) {
    QTest::mouseClick(widgets::widget(rig.about.cmdSysInfo), Qt::LeftButton);
}

enum class PathValue { absent, tool, missingFile, toolAsExpandable, toolWithTwoTerminators };
enum class FolderValue { absent, holdsTheTool, empty };
enum class Starts { nothing, pathTool, folderTool };

struct SysInfoCase {
    const char* name;
    PathValue path;
    FolderValue folder;
    Starts starts;
};

} // namespace

TEST(AboutSysInfo, FindsTheToolOrSaysItIsUnavailable) {
    const SysInfoCase cases[] = {
        {"PATH names the tool", PathValue::tool, FolderValue::holdsTheTool, Starts::pathTool},
        {"PATH names a missing file", PathValue::missingFile, FolderValue::holdsTheTool, Starts::nothing},
        {"PATH absent, the folder holds the tool", PathValue::absent, FolderValue::holdsTheTool,
         Starts::folderTool},
        {"PATH absent, the folder lacks the tool", PathValue::absent, FolderValue::empty, Starts::nothing},
        {"neither value", PathValue::absent, FolderValue::absent, Starts::nothing},
        {"PATH an expandable string", PathValue::toolAsExpandable, FolderValue::holdsTheTool,
         Starts::nothing},
        {"PATH stored with two terminators", PathValue::toolWithTwoTerminators, FolderValue::holdsTheTool,
         Starts::pathTool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Opened rig;
        Machine machine(rig);
        const std::string toolPath = windowsStyle(machine.pathTool);
        const std::string pathData = c.path == PathValue::tool               ? quoted(toolPath)
                                     : c.path == PathValue::missingFile      ? quoted(toolPath + " not there")
                                     : c.path == PathValue::toolAsExpandable ? hexData(2, toolPath + '\0')
                                     : c.path == PathValue::toolWithTwoTerminators
                                         ? hexData(1, toolPath + '\0' + '\0')
                                         : "";
        const std::string folderData =
            c.folder == FolderValue::holdsTheTool ? quoted(windowsStyle(machine.toolFolder))
            : c.folder == FolderValue::empty      ? quoted(windowsStyle(machine.emptyFolder))
                                                  : "";
        machine.setRegistry(pathData, folderData);

        pressSystemInfo(rig);

        if (c.starts == Starts::nothing) {
            rig.expectOnlyTheUnavailableBox();
        } else {
            EXPECT_TRUE(rig.boxes.shown.empty());
            EXPECT_EQ(machine.runs(c.starts == Starts::pathTool ? "path tool ran" : "folder tool ran", 1), 1);
        }
        ASSERT_TRUE(rig.about.loaded());
        EXPECT_TRUE(widgets::window(rig.about)->isVisible());

        // The next press reads the registry as it is then. Once the other tool has run, a tool that the
        // first press should not have started would have had its time to show.
        machine.setRegistry(quoted(windowsStyle(machine.otherTool)), "");
        pressSystemInfo(rig);
        EXPECT_EQ(machine.runs("other tool ran", 1), 1);
        EXPECT_EQ(machine.ran("path tool ran"), c.starts == Starts::pathTool);
        EXPECT_EQ(machine.ran("folder tool ran"), c.starts == Starts::folderTool);
        EXPECT_EQ(rig.boxes.shown.size(), c.starts == Starts::nothing ? 1u : 0u);
        EXPECT_EQ(rig.registry.openKeyCount(), 0u);
    }
}

TEST(AboutSysInfo, EveryPressStartsTheToolAgain) {
    Opened rig;
    Machine machine(rig);
    machine.setRegistry(quoted(windowsStyle(machine.pathTool)), "");
    pressSystemInfo(rig);
    pressSystemInfo(rig);
    EXPECT_EQ(machine.runs("path tool ran", 2), 2);
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_TRUE(rig.about.loaded());
}

// Whatever the registry file's name points at, the press answers at once, and the game runs on.
TEST(AboutSysInfo, ARegistryThatIsNoFileGivesTheMessage) {
    const struct {
        const char* name;
        void (*make)(const fs::path& file);
    } kinds[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a FIFO without a writer", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a dangling link", [](const fs::path& file) { fs::create_symlink("absent.reg", file); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Opened rig;
        Machine machine(rig);
        kind.make(machine.registryFile);
        pressSystemInfo(rig);
        rig.expectOnlyTheUnavailableBox();
        EXPECT_TRUE(rig.about.loaded());
        EXPECT_TRUE(rig.board.loaded());
    }
}
