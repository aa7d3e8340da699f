// Names that differ only in case: the file test and the program start pick the same entry, the normal
// file, so that the tool that the test found is the one that starts.
#include "tests/support/RegistryFileText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitForFile.h"

#include "platform/launch/FileTest.h"
#include "platform/launch/ProgramStart.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;

// One thing to create below Tools: a folder, or else a script that reports its own name.
struct Entry {
    std::string name;
    bool folder;
};

// The entries of a case differ in nothing but case, so they need a file system that keeps such
// names apart.
struct SameEntryCase {
    const char* id;
    std::vector<Entry> entries;
    std::string asked;
    std::string picked; // the file that both find
};

void PrintTo(const SameEntryCase& c, std::ostream* out) {
    *out << c.id;
}

class SameEntry : public testing::TestWithParam<SameEntryCase> {};

// Both functions get the same path. The file test answers with a name, and the started script
// writes its own name to `ran`, so each choice is seen separately and compared with the same
// expected name.
TEST_P(SameEntry, ForTheFileTestAndTheStart) {
    const SameEntryCase& c = GetParam();
    testing_support::ScratchFolder folder;
    const fs::path ran = folder.path() / "ran";
    for (const Entry& entry : c.entries) {
        if (entry.folder) {
            fs::create_directories(folder.path() / "Tools" / entry.name);
        } else {
            // The script writes the name it was created under, not the name asked for, which tells
            // the two spellings apart.
            folder.writeScript(fs::path("Tools") / entry.name,
                               "echo '" + entry.name + "' > '" + ran.string() + "'\n");
        }
    }
    const std::string path = testing_support::windowsStyle(folder.path()) + "\\Tools\\" + c.asked;

    EXPECT_EQ(platform::launch::findFirstFile(path), c.picked);
    platform::launch::startProgram(path);
    EXPECT_EQ(testing_support::waitForFile(ran), c.picked + "\n");
}

// A folder loses to a file even when the folder has the exact name asked for. Between two files
// the exact name wins: asking for msinfo32.exe gives that one although MSINFO32.EXE sorts before
// it. With no exact match the first in name order is picked, here MSINFO32.EXE, since capital M
// has a lower character code than small m.
const SameEntryCase sameEntryCases[] = {
    {"FolderFirstInNameOrder",
     {{"MSINFO32.exe", true}, {"msinfo32.EXE", false}},
     "MSINFO32.EXE",
     "msinfo32.EXE"},
    {"FolderWithTheExactName",
     {{"MSINFO32.EXE", true}, {"msinfo32.exe", false}},
     "MSINFO32.EXE",
     "msinfo32.exe"},
    {"FileWithTheExactName",
     {{"MSINFO32.EXE", false}, {"msinfo32.exe", false}},
     "msinfo32.exe",
     "msinfo32.exe"},
    {"NoExactName", {{"MSINFO32.EXE", false}, {"msinfo32.exe", false}}, "Msinfo32.Exe", "MSINFO32.EXE"},
};

// Each row becomes a test of its own with a fresh scratch folder, so entries of one case cannot be
// found by another.
INSTANTIATE_TEST_SUITE_P(Cases, SameEntry, testing::ValuesIn(sameEntryCases),
                         [](const testing::TestParamInfo<SameEntryCase>& info) {
                             return std::string(info.param.id);
                         });

} // namespace
