/*
 * Builds the text of registry files in memory, one helper for each piece, touching no file. The
 * helpers share no state, so a caller can chain them, for instance passing widened text to utf16le
 * for its bytes.
 */
#include "tests/support/RegistryFileText.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // One pass escapes each character once: a\b becomes "a\\b" with its quotes.
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

std::string hexData(std::uint32_t type, const std::string& bytes) {
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(type));
    std::string out = prefix;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char byte[3];
        // Without the unsigned cast a negative char would widen to ffffff80, and the buffer would
        // keep only ff.
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(bytes[i]));
        out += byte;
        if (i + 1 < bytes.size()) {
            // The break follows a comma, so exactly 25 bytes stay on one line and a 26th starts
            // the next.
            out += (i + 1) % 25 == 0 ? ",\\\r\n  " : ",";
        }
    }
    return out;
}

std::string utf16le(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

std::u16string widened(std::string_view ascii) {
    std::u16string units;
    units.reserve(ascii.size());
    // Reading as unsigned char keeps 0xE9 at 0x00E9 instead of sign-extending it.
    for (const unsigned char byte : ascii) {
        units += static_cast<char16_t>(byte);
    }
    return units;
}

std::string windowsStyle(const std::filesystem::path& path) {
    std::string text = path.string();
    std::ranges::replace(text, '/', '\\');
    return text;
}

} // namespace testing_support
