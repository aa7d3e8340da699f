#pragma once
// Reading what a window shows: how many pixels of a colour lie in an area of a grabbed image, and
// where they lie.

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

// The smallest rectangle that holds every pixel of the colour in the area; empty when there is none.
inline QRect boundsOfColour(const QImage& image, QRect area, QColor colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace testing_support
