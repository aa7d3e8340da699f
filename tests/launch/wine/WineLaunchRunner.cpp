// Program start and file test through the system's own functions, under Wine. Started with
// FROBBI_MARKER set, the program only writes its process id as a line to that file: that is the program that
// the start case starts. Exits 1 on any mismatch.
#include "platform/RuntimeError.h"
#include "platform/launch/FileTest.h"
#include "platform/launch/ProgramStart.h"
#include "tests/support/WaitForFile.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace launch = platform::launch;
using testing_support::waitForFile;

namespace {

int failures = 0;

void check(bool passed, const std::string& what) {
    std::printf("%s %s\n", passed ? "ok  " : "FAIL", what.c_str());
    failures += passed ? 0 : 1;
}

// The run-time error that `call` raises, or 0.
int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

void makeFile(const std::string& path, DWORD attributes) {
    std::ofstream(path) << "x";
    SetFileAttributesA(path.c_str(), attributes);
}

} // namespace

int main(int, char** argv) {
    if (const char* marker = std::getenv("FROBBI_MARKER")) {
        std::ofstream(marker) << GetCurrentProcessId() << "\n";
        return 0;
    }

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "frobbi launch (a&b)";
    CreateDirectoryA(folder.c_str(), nullptr);
    makeFile(folder + "\\Msinfo32.exe", FILE_ATTRIBUTE_NORMAL);
    makeFile(folder + "\\hidden.exe", FILE_ATTRIBUTE_HIDDEN);
    makeFile(folder + "\\system.exe", FILE_ATTRIBUTE_SYSTEM);
    CreateDirectoryA((folder + "\\Folder.exe").c_str(), nullptr);

    check(launch::findFirstFile(folder + "\\MSINFO32.EXE") == "Msinfo32.exe",
          "finds a normal file in any case");
    check(launch::findFirstFile(folder + "\\m?info3*") == "Msinfo32.exe", "matches wildcards");
    check(launch::findFirstFile(folder + "\\hidden.exe").empty(), "a hidden file does not count");
    check(launch::findFirstFile(folder + "\\system.exe").empty(), "a system file does not count");
    check(launch::findFirstFile(folder + "\\Folder.exe").empty(), "a folder does not count");
    check(launch::findFirstFile(folder + "\\absent.exe").empty(), "no file gives the empty text");
    // Which names the system calls malformed is its own business (Wine answers "not found" where Windows
    // says "invalid name"); an empty path is malformed everywhere.
    check(errorOf([] { launch::findFirstFile(""); }) == 52, "an empty path raises 52");
    check(launch::findFirstFile(folder + "\\MSINFO32.EXE" + '\0' + "\\x|y") == "Msinfo32.exe",
          "a pattern ends at its first 0");

    // A copy of this program in a folder whose name has blanks and shell characters.
    const std::string tool = folder + "\\the tool.exe";
    const std::string marker = folder + "\\ran.txt";
    CopyFileA(argv[0], tool.c_str(), FALSE);
    SetEnvironmentVariableA("FROBBI_MARKER", marker.c_str());
    launch::TaskId task = 0;
    const int startError = errorOf([&] { task = launch::startProgram(tool); });
    check(startError == 0 && waitForFile(marker) == std::to_string(task) + "\n", "starts exactly that file");
    DeleteFileA(marker.c_str());
    // A string stored with two terminators keeps one 0: the path ends there, and nothing after it counts.
    const int zeroError = errorOf([&] { task = launch::startProgram(tool + '\0' + "\" x|y"); });
    check(zeroError == 0 && waitForFile(marker) == std::to_string(task) + "\n", "a path ends at its first 0");
    SetEnvironmentVariableA("FROBBI_MARKER", nullptr);
    check(errorOf([] { launch::startProgram(""); }) == 5, "an empty path raises 5");
    check(errorOf([&] { launch::startProgram('\0' + tool); }) == 5, "a path that starts with a 0 is empty");
    check(errorOf([&] { launch::startProgram(folder + "\\absent.exe"); }) == 53, "a missing file raises 53");

    std::printf("%d failure(s)\n", failures);
    return failures == 0 ? 0 : 1;
}
