#pragma once
// Names on the system the registry values come from compare without regard to (ASCII) case:
// registry keys and values, and file names in paths. Free of Qt.

#include <string>
#include <string_view>

namespace platform {

inline std::string foldAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

} // namespace platform
