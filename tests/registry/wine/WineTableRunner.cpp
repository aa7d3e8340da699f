// The GetKeyValue table against the Windows registry: stores the table's values through the system's
// write functions, then reads each case through WindowsRegistry and compares. Exits 1 on any mismatch.
#include "tests/registry/GetKeyValueCases.h"

#include "platform/registry/WindowsRegistry.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Makes bytes fit for one line of output: anything outside printable ASCII becomes \xNN, so a
// stray 0 or line end shows up in a mismatch.
std::string shown(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Without the cast a byte from 0x80 up could be negative and print as more than two hex
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    // The limit applies to the escaped text, while the number reported is the length of the
    // original in bytes.
    return out.size() > 60 ? out.substr(0, 40) + "...(" + std::to_string(text.size()) + " bytes)" : out;
}

// Fills the fixture key and goes on after a failed value, so that one run reports them all. False
// means the table cannot be trusted to be in place, and main stops there.
bool storeValues() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, registry_tests::fixtureKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        std::printf("cannot create the fixture key\n");
        return false;
    }
    bool stored = true;
    for (const auto& testCase : registry_tests::getKeyValueCases()) {
        if (!testCase.stored) {
            continue;
        }
        // A non-zero byte follows the data: Wine counts a 0 there as a terminator the string lacks.
        const std::string data = testCase.stored->bytes + '\x7F';
        // The size passed leaves out the extra byte, which is there only to be looked at behind
        // the data.
        if (RegSetValueExA(key, testCase.stored->name.c_str(), 0, testCase.stored->type,
                           reinterpret_cast<const BYTE*>(data.data()),
                           static_cast<DWORD>(testCase.stored->bytes.size())) != ERROR_SUCCESS) {
            std::printf("cannot store %s\n", testCase.stored->name.c_str());
            stored = false;
            continue;
        }
        // The table means the byte counts exactly: a string without a terminator must have got none.
        DWORD count = 0;
        // With no data buffer the call gives only the size. Should it fail, count stays 0 and the
        // comparison reports any value that is not empty.
        RegQueryValueExA(key, testCase.stored->name.c_str(), nullptr, nullptr, nullptr, &count);
        if (count != testCase.stored->bytes.size()) {
            std::printf("%s stored as %lu bytes instead of %u\n", testCase.stored->name.c_str(), count,
                        static_cast<unsigned>(testCase.stored->bytes.size()));
            stored = false;
        }
    }
    RegCloseKey(key);
    return stored;
}

} // namespace

int main() {
    if (!storeValues()) {
        return 1;
    }
    int failures = 0;
    for (const auto& testCase : registry_tests::getKeyValueCases()) {
        // A new registry for each case, so openKeysAfter counts only the handles that this case
        // left open.
        platform::registry::WindowsRegistry registry;
        const registry_tests::Outcome outcome = registry_tests::runCase(registry, testCase);
        // A case passes only if the result, the text and the number of open keys are all right; a
        // leaked handle alone fails it.
        const bool passed = outcome.result == testCase.expectedResult &&
                            outcome.keyVal == testCase.expectedKeyVal && outcome.openKeysAfter == 0;
        std::printf("%s %s", passed ? "ok  " : "FAIL", testCase.id.c_str());
        if (!passed) {
            ++failures;
            std::printf(": expected %s \"%s\", got %s \"%s\", %u key(s) left open",
                        testCase.expectedResult ? "true" : "false", shown(testCase.expectedKeyVal).c_str(),
                        outcome.result ? "true" : "false", shown(outcome.keyVal).c_str(),
                        static_cast<unsigned>(outcome.openKeysAfter));
        }
        std::printf("\n");
    }
    std::printf("%d failure(s)\n", failures);
    return failures == 0 ? 0 : 1;
}
