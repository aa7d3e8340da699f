#pragma once
// A toolkit colour as Qt paints it.

#include "platform/Colors.h"

#include <QColor>

namespace platform {

inline QColor toQColor(BgrColor bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace platform
