#pragma once

// Windows icons written by hand: 16-colour images as an ICO file and as the RT_ICON / RT_GROUP_ICON
// resources that a resource script includes, so that each image keeps the resource id we give it.

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <span>

namespace packaging {

// The Windows standard 16-colour palette, in palette-index order.
const std::array<QRgb, 16>& standardPalette();

// One icon image: its size and its device-independent bitmap (BITMAPINFOHEADER with the doubled height,
// the palette, the 4-bit colour rows and the 1-bit transparency mask, both bottom-up).
struct IconImage {
    int width = 0;
    int height = 0;
    QByteArray bitmap;
};

// Encodes an image whose pixels are either fully transparent or opaque in a colour of the standard
// palette. Throws std::invalid_argument for anything else (other colours, partial transparency, a size
// outside 1..256), since picking a nearest colour would change the picture without anyone noticing.
IconImage encodeIconImage(const QImage& image);

// An ICO file holding the images in the given order.
QByteArray iconFile(std::span<const IconImage> images);

// The RT_GROUP_ICON resource naming the images by their resource ids (one id per image, same order).
QByteArray iconGroup(std::span<const IconImage> images, std::span<const std::uint16_t> resourceIds);

} // namespace packaging
