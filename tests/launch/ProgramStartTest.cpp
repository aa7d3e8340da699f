// Starting a program by its path: exactly the file named, no shell, no waiting, no child left behind.
#include "tests/support/RegistryFileText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitForFile.h"

#include "platform/RuntimeError.h"
#include "platform/launch/ProgramStart.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::launch::startProgram;
using testing_support::waitForFile;
using testing_support::windowsStyle;

// No child of ours is left, not even a zombie: the started program is nobody's child here.
bool noChildLeft() {
    // With WNOHANG, waitpid gives 0 while a child still runs and the child's id when it reaps a
    // zombie. Just -1 with ECHILD means that there is no child at all, so both other answers make
    // this false.
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

struct StartCase {
    const char* id;
    const char* where;      // where the program lies, below the scratch folder
    bool windowsStyleCall;  // call with backslashes and the name in capitals
    std::string after = {}; // text after the path, from its first 0 on
};

// gtest finds this by argument type and prints the id for a failing case instead of the raw bytes
// of the struct.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.id;
}

class StartsExactlyThatFile : public testing::TestWithParam<StartCase> {};

TEST_P(StartsExactlyThatFile, AndNothingElse) {
    testing_support::ScratchFolder folder;
    const fs::path marker = folder.path() / "ran";
    // `$$` is the process id of the shell that runs the script. Comparing it with the returned
    // task id shows that the id belongs to the script itself and not to some process in between.
    // The single quotes keep the marker's path whole.
    const fs::path program = folder.writeScript(GetParam().where, "echo $$ > '" + marker.string() + "'\n");
    std::string path = program.string();
    if (GetParam().windowsStyleCall) {
        // The name is fixed here, so a case that sets windowsStyleCall must place its program at
        // Tools/Msinfo32.exe, as both such rows do.
        path = windowsStyle(folder.path()) + "\\TOOLS\\MSINFO32.EXE";
    }
    path += GetParam().after;

    const platform::launch::TaskId task = startProgram(path);

    EXPECT_EQ(waitForFile(marker), std::to_string(task) + "\n");
    EXPECT_FALSE(fs::exists(folder.path() / "PWNED"));
    EXPECT_TRUE(noChildLeft());
}

// The text after the 0 in the last row holds a bar, a colon and angle brackets. A start that
// looked past the first 0 would meet characters that a path cannot hold, so the row passes when
// the text ends there.
const StartCase startCases[] = {
    {"PlainPath", "tool", false},
    {"BlanksInThePath", "my tools/the tool", false},
    {"ShellCharactersInThePath", "a;b $(touch PWNED) `touch PWNED`/t&x;touch PWNED", false},
    {"WindowsStyleInAnotherCase", "Tools/Msinfo32.exe", true},
    {"EndsAtTheFinalZero", "tool", false, "\0"s},
    {"EndsAtTheFirstZero", "Tools/Msinfo32.exe", true, "\0\0|C:<x>\\y"s},
};

// The id becomes part of the test's name, so ids must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, StartsExactlyThatFile, testing::ValuesIn(startCases),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.id);
                         });

TEST(StartProgram, ReturnsWithoutWaitingForTheProgram) {
    testing_support::ScratchFolder folder;
    const fs::path ran = folder.path() / "ran";
    const fs::path release = folder.path() / "release";
    const fs::path done = folder.path() / "done";
    // The program stays until the test releases it, so startProgram can only return while it runs.
    const fs::path program = folder.writeScript(
        "waiting tool", "echo $$ > '" + ran.string() + "'\n" + "i=0; while [ ! -e '" + release.string() +
                            "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n" + "echo done > '" +
                            done.string() + "'\n");

    const platform::launch::TaskId task = startProgram(program.string());

    EXPECT_EQ(waitForFile(ran), std::to_string(task) + "\n");
    // The script has reported its id but cannot pass its loop before the release file exists, so a
    // missing `done` shows that startProgram came back while the program was still running.
    EXPECT_FALSE(fs::exists(done));
    folder.write("release", "now\n");
    EXPECT_EQ(waitForFile(done), "done\n");
}

struct FailureCase {
    const char* id;
    // A std::string, not a char pointer, since two rows hold a 0 inside the path.
    std::string path; // "{}" stands for the scratch folder
    int error;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.id;
}

class StartFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartFailure, RaisesItsRunTimeError) {
    testing_support::ScratchFolder folder;
    folder.writeScript("Tools/tool", "exit 0\n");
    // The two files fail for different reasons: this one is a good script without the permission
    // to execute, while the garbage below gets the permission but has content that the system
    // cannot run.
    folder.write("Tools/not executable", "#!/bin/sh\nexit 0\n");
    folder.write("Tools/garbage", "\x01\x02 not a program\n");
    fs::permissions(folder.path() / "Tools/garbage", fs::perms::owner_all, fs::perm_options::add);

    std::string path = GetParam().path;
    // The search and the replacement work on the whole string, beyond a 0 too, so the ZeroFirst
    // row still gets a real program path behind its 0. Paths without the placeholder pass
    // unchanged.
    if (const auto at = path.find("{}"); at != std::string::npos) {
        path.replace(at, 2, folder.path().string());
    }
    try {
        startProgram(path);
        ADD_FAILURE() << "started " << path;
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), GetParam().error);
    }
    // Holds after a failure as well: a start that got as far as making a process must not leave it
    // behind.
    EXPECT_TRUE(noChildLeft());
}

// ZeroInAFolderName ends at the 0 and so names the folder Tools, which gives 5 just as the Folder
// row does. ZeroFirst is an empty path and gives 5 like EmptyPath. 53 is for a file or folder that
// is not there.
const FailureCase failureCases[] = {
    {"EmptyPath", "", 5},
    {"MissingFile", "{}/Tools/absent", 53},
    {"MissingFolder", "{}/NoSuchFolder/tool", 53},
    {"Folder", "{}/Tools", 5},
    {"NotExecutable", "{}/Tools/not executable", 5},
    {"NotAProgram", "{}/Tools/garbage", 5},
    {"InvalidCharacter", "{}/Tools/a|b", 5},
    {"DriveLetter", "C:\\Tools\\tool", 68},
    {"ZeroFirst", "\0{}/Tools/tool"s, 5},
    {"ZeroInAFolderName", "{}/Tools\0/tool"s, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartFailure, testing::ValuesIn(failureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.id);
                         });

} // namespace
