/*
 * Holds the table of expected GetKeyValue answers and runs one row of it against whichever
 * registry it is given. The caller must have stored the values of the whole table beforehand,
 * since one row reads a value that another row sets up. Running a row changes only a local copy of
 * its text, so the table can be shared between runs.
 */
#include "tests/registry/GetKeyValueCases.h"

#include "about/GetKeyValue.h"

namespace registry_tests {

namespace reg = platform::registry;

namespace {

// Builds from iterators, so zero bytes are kept and do not end the string.
std::string bytes(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

GetKeyValueCase stored(std::string id, StoredValue value, std::string keyValBefore, bool expectedResult,
                       std::string expectedKeyVal) {
    // Copied before the value is moved from: the braces below are evaluated left to right, so
    // reading value.name there would come too late.
    const std::string name = value.name;
    return {std::move(id),  std::move(value),         fixtureKey, name, std::move(keyValBefore),
            expectedResult, std::move(expectedKeyVal)};
}

} // namespace

const std::vector<GetKeyValueCase>& getKeyValueCases() {
    using namespace std::string_literals;
    // The s suffix keeps zeros inside a literal. One trailing zero is dropped, further ones stay.
    // A string of 1024 bytes is read; one of 1025 fails and clears the text. Dwords are stored low
    // byte first and printed unsigned: 0C 0B 0A 00 is 0x0A0B0C, or 658188.
    static const std::vector<GetKeyValueCase> cases = {
        stored("StringWithItsTerminator", {"one zero", reg::REG_SZ, "C:\\Tools\0"s}, "", true, "C:\\Tools"),
        stored("StringWithoutTerminator", {"no zero", reg::REG_SZ, "C:\\Tools"s}, "", true, "C:\\Tools"),
        stored("StringWithTwoTerminators", {"two zeros", reg::REG_SZ, "C:\\Tools\0\0"s}, "", true,
               "C:\\Tools\0"s),
        stored("ZeroInsideKept", {"inner zero", reg::REG_SZ, "ab\0cd\0"s}, "", true, "ab\0cd"s),
        stored("StringOf1024Bytes", {"full", reg::REG_SZ, std::string(1023, 'x') + '\0'}, "", true,
               std::string(1023, 'x')),
        stored("StringOf1025Bytes", {"too long", reg::REG_SZ, std::string(1024, 'x') + '\0'}, "before", false,
               ""),
        stored("ZeroByteValue", {"empty", reg::REG_SZ, ""}, "before", true, ""),
        stored("DwordWithZeroTopByte", {"dword 0A0B0C", reg::REG_DWORD, bytes({0x0C, 0x0B, 0x0A, 0x00})}, "",
               true, "658188"),
        stored("DwordWithTopBitSet", {"dword 80000001", reg::REG_DWORD, bytes({0x01, 0x00, 0x00, 0x80})}, "",
               true, "2147483649"),
        stored("ExpandableStringUntouched", {"expandable", reg::REG_EXPAND_SZ, "%SystemRoot%\\x\0"s}, "kept",
               true, "kept"),
        // Reads the dword stored above.
        {"DwordOverText", std::nullopt, fixtureKey, "dword 0A0B0C", "C:\\Tools", true, "658188"},
        {"NameInAnotherCase", StoredValue{"Mixed Case", reg::REG_SZ, "found\0"s},
         "software\\FROBBI TESTS\\getkeyvalue", "mIXED cASE", "", true, "found"},
        {"MissingValue", std::nullopt, fixtureKey, "no such value", "stale", false, ""},
        {"MissingKey", std::nullopt, fixtureKey + "\\no such key", "one zero", "stale", false, ""},
    };
    return cases;
}

Outcome runCase(reg::Registry& registry, const GetKeyValueCase& testCase) {
    // GetKeyValue overwrites this text, and the row is const, so it works on a copy.
    std::string keyVal = testCase.keyValBefore;
    const bool result =
        GetKeyValue(registry, reg::HKEY_LOCAL_MACHINE, testCase.keyName, testCase.valueName, keyVal);
    return {result, keyVal, registry.openKeyCount()};
}

} // namespace registry_tests
