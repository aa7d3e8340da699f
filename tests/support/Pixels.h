#pragma once
// Reading what a window shows: how many pixels of a colour lie in an area of a grabbed image.

#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

inline int countColour(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace testing_support
