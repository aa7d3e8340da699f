#pragma once
// Colours come as the toolkit writes them, &H00BBGGRR&: red in the lowest byte.

#include <cstdint>

namespace platform {

using BgrColor = uint32_t;

// The system colours that windows and controls take when their definition gives none.
constexpr BgrColor ButtonFace = 0x00C0C0C0;
constexpr BgrColor ButtonText = 0x00000000;

} // namespace platform
