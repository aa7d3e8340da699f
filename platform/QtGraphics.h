#pragma once
// Pictures and icons to and from Qt's images and icons, for the code that makes them (the game's
// assets) and for the platform and the tests, which draw and read them.

#include "platform/Graphics.h"

#include <QIcon>
#include <QImage>

namespace platform {

struct PictureImage {
    QImage image;
};

struct IconImages {
    QIcon icon;
};

inline Picture toPicture(QImage image) {
    return Picture(std::make_shared<const PictureImage>(PictureImage{std::move(image)}));
}

// A null image for a null picture.
inline QImage toQImage(const Picture& picture) {
    return picture.contents() ? picture.contents()->image : QImage();
}

inline Icon toIcon(QIcon icon) {
    return Icon(std::make_shared<const IconImages>(IconImages{std::move(icon)}));
}

// A null icon for a null icon.
inline QIcon toQIcon(const Icon& icon) {
    return icon.contents() ? icon.contents()->icon : QIcon();
}

} // namespace platform
