#pragma once
// Where a path ends, in both builds alike: at its first 0, as the system's ANSI calls read a path. A
// registry string stored with two terminators keeps one 0 at its end; that 0 and anything after it are
// not part of the path.

#include <string>

namespace platform::launch {

inline std::string pathUpToFirstZero(const std::string& path) {
    return path.substr(0, path.find('\0'));
}

} // namespace platform::launch
