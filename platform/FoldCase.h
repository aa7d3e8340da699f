#pragma once
// Names on the system the registry values come from compare without regard to (ASCII) case:
// registry keys and values, and file names in paths. Free of Qt.

#include <string>
#include <string_view>

namespace platform {

inline char foldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string foldAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = foldAsciiCase(c);
    return folded;
}

} // namespace platform
