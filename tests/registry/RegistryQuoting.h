#pragma once
// A string as a registry file quotes it: in double quotes, with backslashes and quotes escaped.

#include <string>

namespace registry_tests {

inline std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

} // namespace registry_tests
