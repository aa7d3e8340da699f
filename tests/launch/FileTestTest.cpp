// Testing a path for the first normal file, as the registry's Windows-style paths name it.
#include "tests/support/RegistryFileText.h"
#include "tests/support/ScratchFolder.h"

#include "platform/RuntimeError.h"
#include "platform/launch/FileTest.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::launch::findFirstFile;

// Each test gets a fresh tree, because gtest builds the fixture anew for every test. Tools holds
// two normal visible files, Msinfo32.exe and readme.txt; the hidden file, Folder.exe and the
// folder with nothing but a subfolder are there to be passed over.
class FindFirstFile : public testing::Test {
protected:
    FindFirstFile() {
        folder.write("Tools/Msinfo32.exe", "x");
        folder.write("Tools/.hidden.exe", "x");
        folder.write("Tools/readme.txt", "x");
        fs::create_directories(folder.path() / "Tools/Folder.exe");
        fs::create_directories(folder.path() / "Tools/Only folders/Sub");
    }
    // `rest` below the scratch folder, in the registry's form.
    std::string at(const std::string& rest) const {
        return testing_support::windowsStyle(folder.path()) + rest;
    }

    testing_support::ScratchFolder folder;
};

TEST_F(FindFirstFile, GivesTheFirstNormalFileThatMatches) {
    // The rows with an `s` suffix hold real 0 characters; without the suffix the std::string would
    // end at the first one. The last row names Folder.exe before its 0, so the answer is empty. If
    // the text after the 0 counted, the path would lead back to Msinfo32.exe.
    const struct {
        std::string rest;
        std::string expected;
    } cases[] = {
        {"\\Tools\\MSINFO32.EXE", "Msinfo32.exe"},
        {"\\TOOLS\\msinfo32.exe", "Msinfo32.exe"},
        {"/Tools/Msinfo32.exe", "Msinfo32.exe"},
        {"\\Tools\\\\Msinfo32.exe", "Msinfo32.exe"},
        {"\\Tools\\*.EXE",
         "Msinfo32.exe"}, // .hidden.exe and Folder.exe come first in order, and do not count
        {"\\Tools\\m?INFO3*", "Msinfo32.exe"},
        {"\\Tools\\*", "Msinfo32.exe"},
        {"\\Tools\\*.txt", "readme.txt"},
        {"\\Tools\\Folder.exe", ""},
        {"\\Tools\\.hidden.exe", ""},
        {"\\Tools\\absent.exe", ""},
        {"\\Tools\\Msinfo32.ex", ""},
        {"\\Tools\\Only folders\\*", ""},
        {"\\No folder\\Msinfo32.exe", ""},
        {"\\Tools\\Msinfo32.exe\\Msinfo32.exe", ""},
        {"\\Tools\\", ""},
        {"\\Tools\\MSINFO32.EXE\0"s, "Msinfo32.exe"},
        {"\\Tools\\MSINFO32.EXE\0\0|x"s, "Msinfo32.exe"},
        {"\\Tools\\Folder.exe\0\\..\\Msinfo32.exe"s, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findFirstFile(at(c.rest)), c.expected) << c.rest;
    }
}

TEST_F(FindFirstFile, RaisesForAMalformedPathOrADrive) {
    // 52 covers an empty pattern, a wildcard in a folder name and characters that a name cannot
    // hold; 68 covers a drive letter, with or without a backslash after it. The second row starts
    // with a 0, so it is as empty as the first although a good path follows.
    const struct {
        std::string pattern;
        int error;
    } cases[] = {
        {"", 52},
        {"\0"s + at("\\Tools\\Msinfo32.exe"), 52},
        {at("\\T*ls\\Msinfo32.exe"), 52},
        {at("\\Tools\\a|b"), 52},
        {at("\\Tools\\a:b"), 52},
        {at("\\Tools\\<x>"), 52},
        {"C:\\Tools\\MSINFO32.EXE", 68},
        {"c:MSINFO32.EXE", 68},
    };
    for (const auto& c : cases) {
        try {
            findFirstFile(c.pattern);
            // Reached when the call returns normally, so a missing error fails the row instead of
            // passing unnoticed.
            ADD_FAILURE() << "no error for " << c.pattern;
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), c.error) << c.pattern;
        }
    }
}

} // namespace
