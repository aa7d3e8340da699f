#pragma once
// Named fonts as the window definitions give them.

#include <string>

namespace platform {

struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f; // points, as set and read back
    bool bold = false;
};

} // namespace platform
