// The registry file reader, through the three calls as GetKeyValue makes them.
#include "tests/registry/ReadValue.h"
#include "tests/support/RegistryFileText.h"
#include "tests/support/ScratchFolder.h"

#include "platform/registry/FileRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace reg = platform::registry;
using namespace std::string_literals;

// Ends with the blank line an export leaves, so a case can append its first section straight away.
// Being a std::string, it also lets + join the literals after it. It has to stay above
// deletionFile and readerCases, because objects at namespace scope in one file are initialised in
// the order of their definitions and both are built from it.
const std::string v5 = "Windows Registry Editor Version 5.00\r\n\r\n";

using registry_tests::Read;
using registry_tests::readValue;

// One row of the reader table: the text of a whole file, the value to look for in it, and what the
// open and the query must answer.
struct ReaderCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* id;
    // The raw bytes of the file. The UTF-16 row has 0 bytes in it, so it must be built from
    // std::string pieces and not from a plain char pointer.
    std::string file;
    // Given without the root. An empty key means the root itself, as in RootValues.
    std::string key;
    // An empty name asks for the default value, which the file writes as @.
    std::string value;
    reg::Status openStatus;
    reg::Status queryStatus; // checked only when the open succeeds
    // Compared only when both the open and the query succeed, so rows that expect a failure hold 0
    // here and an empty string in bytes.
    std::uint32_t type;
    // The data exactly as stored, with the final 0 of a string. Rows need the s suffix for this:
    // "text\0"s has 5 bytes, while a plain literal would be cut at its first 0 on conversion. A
    // dword is little-endian: 8000000a gives 0a 00 00 80. UTF-16 data comes out as UTF-8:
    // 25,00,78,00,e8,00,00,00 gives 25 78 c3 a8 00.
    std::string bytes;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase. Without it a failure would print the struct as a dump of its bytes.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.id;
}

class RegistryFileReader : public testing::TestWithParam<ReaderCase> {};

// Checks in the order of the calls, each step only if the one before it succeeded: open status,
// query status, then type and data.
TEST_P(RegistryFileReader, Reads) {
    const ReaderCase& c = GetParam();
    const Read read = readValue(c.file, c.key, c.value);
    // An assertion that stops the test, since a wrong open status makes the remaining fields
    // meaningless.
    ASSERT_EQ(read.openStatus, c.openStatus);
    // With no key opened there was nothing to query, so the row's queryStatus is only a
    // placeholder 0.
    if (c.openStatus != reg::status::success) {
        return;
    }
    ASSERT_EQ(read.queryStatus, c.queryStatus);
    if (c.queryStatus == reg::status::success) {
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.bytes, c.bytes);
    }
}

// Short names for the two statuses keep the rows of the table readable.
const reg::Status ok = reg::status::success;

// Keys whose names start with "B" around a deletion of A\B: only B and the keys below it go.
const std::string deletionFile = "[HKEY_LOCAL_MACHINE\\A\\B]\n\"s\"=\"B\"\n"
                                 "[HKEY_LOCAL_MACHINE\\A\\B\\D]\n\"s\"=\"B\\\\D\"\n"
                                 "[HKEY_LOCAL_MACHINE\\A\\BC]\n\"s\"=\"BC\"\n"
                                 "[HKEY_LOCAL_MACHINE\\A\\B C]\n\"s\"=\"B C\"\n"
                                 "[HKEY_LOCAL_MACHINE\\A\\B!]\n\"s\"=\"B!\"\n"
                                 "[HKEY_LOCAL_MACHINE\\A\\B]]\n\"s\"=\"B]\"\n"
                                 "[-HKEY_LOCAL_MACHINE\\a\\b]\n";
// The same status means two things, told apart by its column: as openStatus the key does not
// exist, as queryStatus the key exists but holds no such value. DeletedKey expects the first,
// DeletedValue the second.
const reg::Status missing = reg::status::fileNotFound;

// Two rules run through the rows. A malformed value is dropped alone: its key still opens and the
// lines after it are still read, as MalformedLineSkipped shows. A malformed section line, an
// unknown root or a deletion leaves no current key, so the values below it are dropped up to the
// next good section and do not fall to the key before. Rows on one subject often share a file and
// ask for different keys, to show both what goes and what stays.
const ReaderCase readerCases[] = {
    {"Version5Header", v5 + "[HKEY_LOCAL_MACHINE\\A]\r\n\"s\"=\"text\"\r\n", "A", "s", ok, ok, reg::REG_SZ,
     "text\0"s},
    {"Regedit4Header", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"text\"\n", "A", "s", ok, ok, reg::REG_SZ,
     "text\0"s},
    {"NoHeaderHoldsNothing", "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"text\"\n", "A", "s", missing, 0, 0, ""},
    {"WrongHeaderHoldsNothing", "REGEDIT5\n[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"text\"\n", "A", "s", missing, 0,
     0, ""},
    {"Escapes", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"a \\\"b\\\"\"=\"C:\\\\x \\\"y\\\"\"\n", "A", "a \"b\"", ok,
     ok, reg::REG_SZ, "C:\\x \"y\"\0"s},
    {"UnknownEscapeIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"a\\qb\"\n", "A", "s", ok, missing, 0,
     ""},
    {"UnterminatedStringIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"abc\n", "A", "s", ok, missing, 0,
     ""},
    {"TextAfterStringIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"abc\" x\n", "A", "s", ok, missing,
     0, ""},
    {"DefaultValue", v5 + "[HKEY_LOCAL_MACHINE\\A]\n@=\"default\"\n", "A", "", ok, ok, reg::REG_SZ,
     "default\0"s},
    {"Dword", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"d\"=dword:8000000a\n", "A", "d", ok, ok, reg::REG_DWORD,
     "\x0a\0\0\x80"s},
    {"BadDwordIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"d\"=dword:12345678a\n", "A", "d", ok, missing, 0,
     ""},
    {"HexWithContinuationLines", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,02,\\\n  03,\\\r\n  ff\n", "A",
     "h", ok, ok, reg::REG_BINARY, "\x01\x02\x03\xff"s},
    {"ContinuationAtEndIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,\\\n", "A", "h", ok, missing,
     0, ""},
    {"BadHexByteIsMalformed", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,1zz\n", "A", "h", ok, missing, 0,
     ""},
    {"Version5HexStringIsUtf16", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"e\"=hex(2):25,00,78,00,e8,00,00,00\n", "A",
     "e", ok, ok, reg::REG_EXPAND_SZ, "%x\xc3\xa8\0"s},
    {"Regedit4HexStringIsAnsi", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"e\"=hex(2):25,78,00\n", "A", "e", ok,
     ok, reg::REG_EXPAND_SZ, "%x\0"s},
    {"EmptyHexIsZeroBytes", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"z\"=hex(1):\n", "A", "z", ok, ok, reg::REG_SZ,
     ""},
    {"MalformedLineSkipped", v5 + "[HKEY_LOCAL_MACHINE\\A]\nrubbish\n\"bad\"=what\n\"s\"=\"ok\"\n", "A", "s",
     ok, ok, reg::REG_SZ, "ok\0"s},
    {"MalformedHeaderHidesItsValues",
     v5 + "[HKEY_LOCAL_MACHINE\\B]\n\"s\"=\"b\"\n[HKEY_LOCAL_MACHINE\\B\n\"t\"=\"lost\"\n", "B", "t", ok,
     missing, 0, ""},
    {"UnknownRootHidesItsValues", v5 + "[HKEY_NOWHERE\\A]\n\"s\"=\"x\"\n", "A", "s", missing, 0, 0, ""},
    {"ValuesAfterMalformedHeaderReachNoOtherKey",
     v5 + "[HKEY_LOCAL_MACHINE\\A]\n[HKEY_LOCAL_MACHINE\\\\A]\n\"s\"=\"x\"\n", "A", "s", ok, missing, 0, ""},
    {"NamesIgnoreCase", v5 + "[HKEY_LOCAL_MACHINE\\Software\\Tools]\n\"Path\"=\"x\"\n", "SOFTWARE\\tools",
     "PATH", ok, ok, reg::REG_SZ, "x\0"s},
    {"ParentOfAKeyExists", v5 + "[HKEY_LOCAL_MACHINE\\A\\B\\C]\n", "a\\b", "s", ok, missing, 0, ""},
    {"EmptyKeyPartNamesNoKey", v5 + "[HKEY_LOCAL_MACHINE\\A\\B]\n", "A\\\\B", "s", missing, 0, 0, ""},
    {"LaterValueWins", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"1\"\n[HKEY_LOCAL_MACHINE\\a]\n\"S\"=\"2\"\n",
     "A", "s", ok, ok, reg::REG_SZ, "2\0"s},
    {"DeletedValue", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"1\"\n\"s\"=-\n", "A", "s", ok, missing, 0, ""},
    {"DeletedKey", v5 + "[HKEY_LOCAL_MACHINE\\A\\B]\n\"s\"=\"1\"\n[-HKEY_LOCAL_MACHINE\\A]\n", "A\\B", "s",
     missing, 0, 0, ""},
    {"ContinuationEndsAtASection",
     v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,\\\n[HKEY_LOCAL_MACHINE\\B]\n\"s\"=\"b\"\n", "B", "s", ok,
     ok, reg::REG_SZ, "b\0"s},
    {"ValueCutByASectionIsMalformed",
     v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,\\\n  [HKEY_LOCAL_MACHINE\\B]\n", "A", "h", ok, missing, 0,
     ""},
    {"NextKeysValuesStayOutOfTheCutValuesKey",
     v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"h\"=hex:01,\\\n[HKEY_LOCAL_MACHINE\\B]\n\"s\"=\"b\"\n", "A", "s", ok,
     missing, 0, ""},
    {"DeletionTakesTheKeysBelow", v5 + deletionFile, "A\\B\\D", "s", missing, 0, 0, ""},
    {"DeletionTakesTheKeyItself", v5 + deletionFile, "A\\B", "s", missing, 0, 0, ""},
    {"DeletionSparesAKeyWithALongerName", v5 + deletionFile, "A\\BC", "s", ok, ok, reg::REG_SZ, "BC\0"s},
    {"DeletionSparesAKeyWithABlankAfterTheName", v5 + deletionFile, "A\\B C", "s", ok, ok, reg::REG_SZ,
     "B C\0"s},
    {"DeletionSparesAKeyWithAMarkAfterTheName", v5 + deletionFile, "A\\B!", "s", ok, ok, reg::REG_SZ,
     "B!\0"s},
    {"DeletionSparesAKeyAfterTheBackslash", v5 + deletionFile, "A\\B]", "s", ok, ok, reg::REG_SZ, "B]\0"s},
    {"KeyMadeAgainAfterItsDeletion", v5 + deletionFile + "[HKEY_LOCAL_MACHINE\\a\\b]\n\"s\"=\"again\"\n",
     "A\\B", "s", ok, ok, reg::REG_SZ, "again\0"s},
    {"SectionAfterBlanks",
     v5 + "[HKEY_LOCAL_MACHINE\\B]\n\"s\"=\"b\"\n \t\r[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"a\"\n", "A", "s", ok,
     ok, reg::REG_SZ, "a\0"s},
    {"ValuesBeforeAnySectionGoNowhere", v5 + "\"s\"=\"x\"\n[HKEY_LOCAL_MACHINE]\n", "", "s", ok, missing, 0,
     ""},
    {"RootValues", v5 + "[HKEY_LOCAL_MACHINE]\n\"s\"=\"r\"\n", "", "s", ok, ok, reg::REG_SZ, "r\0"s},
    {"KeyAboveStaysAfterTheDeletionBelow",
     v5 + "[HKEY_LOCAL_MACHINE\\A\\B]\n[-HKEY_LOCAL_MACHINE\\A\\B]\n[HKEY_LOCAL_MACHINE\\C]\n", "A", "s", ok,
     missing, 0, ""},
    {"DeletionOfTheRootTakesEveryKey", v5 + "[HKEY_LOCAL_MACHINE\\A]\n[-HKEY_LOCAL_MACHINE]\n", "A", "s",
     missing, 0, 0, ""},
    {"DeletionAboveTakesTheValues",
     v5 + "[HKEY_LOCAL_MACHINE\\A\\B]\n\"s\"=\"1\"\n\"t\"=\"2\"\n[-HKEY_LOCAL_MACHINE\\A]\n[HKEY_LOCAL_"
          "MACHINE\\A\\B]\n\"t\"=\"3\"\n",
     "A\\B", "s", ok, missing, 0, ""},
    {"ValuesAfterADeletionGoNowhere",
     v5 + "[HKEY_LOCAL_MACHINE\\A]\n[-HKEY_LOCAL_MACHINE\\A\\X]\n\"s\"=\"x\"\n", "A", "s", ok, missing, 0,
     ""},
    {"DeletionAboveWithBlanksAfterIt",
     v5 + "[HKEY_LOCAL_MACHINE\\A\\B]\n\"s\"=\"1\"\n  [-hkey_local_machine\\a] \t\r\n", "A\\B", "s", missing,
     0, 0, ""},
    {"SectionOfAKeyNamedWithABracket",
     v5 + "[HKEY_LOCAL_MACHINE\\A]x]\n\"s\"=\"1\"\n[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"2\"\n", "A]x", "s", ok,
     ok, reg::REG_SZ, "1\0"s},
    {"OtherRootsAreOtherKeys", v5 + "[HKEY_CURRENT_USER\\A]\n\"s\"=\"u\"\n", "A", "s", missing, 0, 0, ""},
    {"Utf16File",
     "\xff\xfe" + testing_support::utf16le(u"Windows Registry Editor Version 5.00\r\n"
                                           u"[HKEY_LOCAL_MACHINE\\A]\r\n\"s\"=\"\u00e8\"\r\n"),
     "A", "s", ok, ok, reg::REG_SZ, "\xc3\xa8\0"s},
};

// Makes one test for each row, named by the row's id, such as
// Cases/RegistryFileReader.Reads/Dword.
INSTANTIATE_TEST_SUITE_P(Cases, RegistryFileReader, testing::ValuesIn(readerCases),
                         [](const testing::TestParamInfo<ReaderCase>& info) {
                             // Without this function the tests would be numbered, and inserting a
                             // row would rename those after it.
                             return std::string(info.param.id);
                         });

// Gives each test its own folder, file and registry, so handle counts start from 0 in each.
class FileRegistryCalls : public testing::Test {
protected:
    // Must be declared before registry: members are initialised in order, and the initialiser of
    // registry writes its file through folder. Destruction runs the other way round, so the
    // registry goes first.
    testing_support::ScratchFolder folder;
    // The value is 10 digits and a final 0, so 11 bytes. The buffer sizes and counts in the tests
    // below depend on that.
    reg::FileRegistry registry{
        folder.write("registry.reg", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"0123456789\"\n")};
    // Opens the fixture's key A for reading; the caller closes the handle. It uses EXPECT and not
    // ASSERT because GoogleTest's fatal assertions work only in functions that return void.
    reg::KeyHandle open() {
        reg::KeyHandle key = 0;
        EXPECT_EQ(registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "A", 0, reg::KEY_READ, &key), ok);
        return key;
    }
};

TEST_F(FileRegistryCalls, RefusesWriteRights) {
    // Starts at something other than 0, so that the 0 found afterwards must have been written by
    // the refused call.
    reg::KeyHandle key = 99;
    // Key A exists in the file, so the refusal can only come from the rights asked for.
    EXPECT_EQ(registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "A", 0, 0x2003F, &key),
              reg::status::accessDenied);
    EXPECT_EQ(key, 0u);
    // A refused open must not be counted as an open key.
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

TEST_F(FileRegistryCalls, ValueLongerThanTheBufferIsMoreData) {
    const reg::KeyHandle key = open();
    // One byte short: room for the ten digits but not for the final 0.
    std::uint8_t buffer[10] = {};
    std::uint32_t count = sizeof buffer;
    EXPECT_EQ(registry.queryValue(key, "s", nullptr, buffer, &count), reg::status::moreData);
    // The count goes in as the buffer's size and comes back as the size needed.
    EXPECT_EQ(count, 11u);
    // Nothing is copied, not even the part that would fit; a partial copy would have left the
    // character '0', which is 0x30.
    EXPECT_EQ(buffer[0], 0);
    // Set again because the count is both input and output. A buffer of exactly the needed size
    // must be enough.
    count = 11;
    std::uint8_t exact[11] = {};
    EXPECT_EQ(registry.queryValue(key, "s", nullptr, exact, &count), ok);
    EXPECT_EQ(count, 11u);
    registry.closeKey(key);
}

TEST_F(FileRegistryCalls, CountsOpenKeysAndRefusesUnknownHandles) {
    const reg::KeyHandle first = open();
    reg::KeyHandle below = 0;
    EXPECT_EQ(registry.openKey(first, "", 0, reg::KEY_READ, &below), ok); // the same key, opened again
    // Opening the same key twice gives two handles, each closed on its own.
    EXPECT_NE(below, first);
    EXPECT_EQ(registry.openKeyCount(), 2u);
    EXPECT_EQ(registry.closeKey(first), ok);
    // A closed handle is unknown from then on, to closeKey as well as to queryValue.
    EXPECT_EQ(registry.closeKey(first), reg::status::invalidHandle);
    std::uint32_t count = 0;
    // A null buffer asks for the size only, so the one thing that can fail here is the handle.
    EXPECT_EQ(registry.queryValue(first, "s", nullptr, nullptr, &count), reg::status::invalidHandle);
    // Closing first must leave the second handle to the same key working.
    EXPECT_EQ(registry.queryValue(below, "s", nullptr, nullptr, &count), ok);
    EXPECT_EQ(count, 11u);
    EXPECT_EQ(registry.closeKey(below), ok);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

TEST(FileRegistry, MissingFileHoldsNoKeys) {
    testing_support::ScratchFolder folder;
    // The path is never written. Constructing the registry must still work, and the open then
    // answers as for a key that does not exist.
    reg::FileRegistry registry(folder.path() / "absent.reg");
    reg::KeyHandle key = 0;
    EXPECT_EQ(registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "SOFTWARE", 0, reg::KEY_READ, &key),
              missing);
}

TEST(FileRegistry, ReadsTheFileAtEveryOpen) {
    testing_support::ScratchFolder folder;
    // Created before the file exists and used for both opens, so the second one can succeed only
    // if the file is read again and not remembered from the first.
    reg::FileRegistry registry(folder.path() / "registry.reg");
    reg::KeyHandle key = 0;
    EXPECT_EQ(registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "A", 0, reg::KEY_READ, &key), missing);
    folder.write("registry.reg", v5 + "[HKEY_LOCAL_MACHINE\\A]\n");
    EXPECT_EQ(registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "A", 0, reg::KEY_READ, &key), ok);
    registry.closeKey(key);
}

// Where the file is looked for: each variable in turn, an empty one counting as unset.
TEST(RegistryFilePath, FollowsTheEnvironment) {
    // A null pointer stands for a variable that is not set, an empty string for one that is set to
    // nothing.
    struct Env {
        const char* registry;
        const char* config;
        const char* home;
        const char* expected;
    };
    // The rows go down the order of preference: the file named outright, then the configuration
    // folder, then .config under the home folder. A relative XDG_CONFIG_HOME is passed over like
    // an unset one.
    const Env cases[] = {
        {"/data/my.reg", "/cfg", "/home/u", "/data/my.reg"},
        {"", "/cfg", "/home/u", "/cfg/frobbi/registry.reg"},
        {nullptr, "/cfg", "/home/u", "/cfg/frobbi/registry.reg"},
        {nullptr, "relative", "/home/u", "/home/u/.config/frobbi/registry.reg"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/frobbi/registry.reg"},
    };
    // The 1 makes setenv replace a value already there; with 0 the value of an earlier row would
    // stay.
    auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    // Each row sets or removes all three variables, so none depends on the row before. The last
    // values stay in the process, so a test that needs one of them must set it itself.
    for (const Env& env : cases) {
        set("FROBBI_REGISTRY", env.registry);
        set("XDG_CONFIG_HOME", env.config);
        set("HOME", env.home);
        EXPECT_EQ(reg::registryFilePath(), std::filesystem::path(env.expected)) << env.expected;
    }
}

TEST(SystemRegistry, IsTheFileThatTheEnvironmentNames) {
    testing_support::ScratchFolder folder;
    const auto file = folder.write("named.reg", v5 + "[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"x\"\n");
    // Has to come before the call to systemRegistry, which takes its file from the environment.
    setenv("FROBBI_REGISTRY", file.c_str(), 1);
    const auto registry = reg::systemRegistry();
    reg::KeyHandle key = 0;
    EXPECT_EQ(registry->openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), "A", 0, reg::KEY_READ, &key), ok);
    registry->closeKey(key);
}

} // namespace
