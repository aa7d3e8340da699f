#pragma once
// Colours come as the toolkit writes them, &H00BBGGRR&: red in the lowest byte.

#include <QColor>
#include <cstdint>

namespace platform {

using BgrColor = uint32_t;

inline QColor toQColor(BgrColor bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The system colours that windows and controls take when their definition gives none.
constexpr BgrColor ButtonFace = 0x00C0C0C0;
constexpr BgrColor ButtonText = 0x00000000;

} // namespace platform
