/*
 * Turns the table's stored values into the text of one registry file with a single section for the
 * fixture key. registryFileOf writes the header, the section and one line per stored value, and
 * valueData picks the form of each. Whatever the quoted and dword forms cannot hold exactly falls
 * through to hex, so no byte is lost.
 */
#include "tests/registry/RegistryFileWriter.h"

#include "tests/support/RegistryFileText.h"

#include <cstdio>

namespace registry_tests {

namespace reg = platform::registry;
using testing_support::hexData;
using testing_support::quoted;

namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative and count as control
// characters. Line ends and inner 0 bytes fail the test and send the string to hex.
bool printable(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

std::string valueData(const StoredValue& value) {
    const std::string& bytes = value.bytes;
    // The empty test must come before back(), which is undefined on an empty string. A string that
    // lacks its final 0 is left to hex, since the quoted form implies one.
    if (value.type == reg::REG_SZ && !bytes.empty() && bytes.back() == '\0' &&
        printable(bytes.substr(0, bytes.size() - 1))) {
        return quoted(bytes.substr(0, bytes.size() - 1));
    }
    // The bytes are little-endian and the text starts with the highest, so 0a 00 00 80 becomes
    // dword:8000000a. That is 14 characters and a final 0, which fit in digits.
    if (value.type == reg::REG_DWORD && bytes.size() == 4) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%02x%02x%02x%02x", static_cast<unsigned char>(bytes[3]),
                      static_cast<unsigned char>(bytes[2]), static_cast<unsigned char>(bytes[1]),
                      static_cast<unsigned char>(bytes[0]));
        return digits;
    }
    return hexData(value.type, bytes);
}

} // namespace

// Under the REGEDIT4 header, hex string data is read as 8-bit text, so the stored bytes can be
// written as they are.
std::string registryFileOf(const std::vector<GetKeyValueCase>& cases) {
    std::string file = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + fixtureKey + "]\r\n";
    for (const GetKeyValueCase& testCase : cases) {
        // Cases without a stored value add no line; reading them must find the value missing.
        if (testCase.stored) {
            file += quoted(testCase.stored->name) + "=" + valueData(*testCase.stored) + "\r\n";
        }
    }
    return file;
}

} // namespace registry_tests
