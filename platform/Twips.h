#pragma once
// Twips to whole pixels on a screen of the given resolution (15 twips a pixel at 96 dpi).

#include <cmath>

namespace platform {

inline int twipsToPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace platform
