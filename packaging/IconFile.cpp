/*
 * Builds 16-colour Windows icon data byte by byte. encodeIconImage turns one picture into a
 * complete bitmap, and iconFile and iconGroup then put a directory in front of, or in place of,
 * those bitmaps. Both directories share the same header and entry start and differ in how an entry
 * ends: a file offset in one, a resource id in the other. All numbers wider than a byte go through
 * the append helpers, which write the low byte first whatever the machine's own order.
 */
#include "packaging/IconFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace packaging {
namespace {

// Depth and colour count belong together, 2 to the power 4 being 16, and the packing of two pixels
// to a byte in encodeIconImage relies on this depth.
constexpr int bitsPerPixel = 4;
constexpr int colourCount = 16;
constexpr int bitmapHeaderSize = 40;
// These sizes must match what is written: three 16-bit fields make 6 bytes, and an entry is the 12
// bytes of appendEntryHead plus a 4-byte offset. iconFile computes its offsets from them.
constexpr int iconDirSize = 6;
constexpr int iconFileEntrySize = 16;

void appendU8(QByteArray& out, std::uint8_t value) {
    out.append(static_cast<char>(value));
}

// Low byte first: 0x1234 is written as 34 12.
void appendU16(QByteArray& out, std::uint16_t value) {
    appendU8(out, static_cast<std::uint8_t>(value & 0xFF));
    appendU8(out, static_cast<std::uint8_t>(value >> 8));
}

void appendU32(QByteArray& out, std::uint32_t value) {
    appendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bits) {
    // A row 17 pixels wide takes 68 bits at 4 bits each, which rounds up to three words or 12
    // bytes; at 1 bit each it takes one word, 4 bytes.
    return (width * bits + 31) / 32 * 4;
}

// The match must be exact. Rebuilding the pixel with qRgb sets its alpha to 255, as in the palette
// entries, so that the comparison is about colour alone. The coordinates serve the error message.
std::uint8_t paletteIndex(QRgb pixel, int x, int y) {
    const auto& palette = standardPalette();
    const auto found =
        std::find(palette.begin(), palette.end(), qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    if (found == palette.end()) {
        throw std::invalid_argument("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") is not a colour of the standard 16-colour palette");
    }
    return static_cast<std::uint8_t>(found - palette.begin());
}

// ICONDIR: reserved, type 1 (icon), image count.
void appendIconDir(QByteArray& out, std::size_t count) {
    appendU16(out, 0);
    appendU16(out, 1);
    appendU16(out, static_cast<std::uint16_t>(count));
}

// The part that ICONDIRENTRY and GRPICONDIRENTRY share; a side of 256 is written as 0.
void appendEntryHead(QByteArray& out, const IconImage& image) {
    appendU8(out, static_cast<std::uint8_t>(image.width & 0xFF));
    appendU8(out, static_cast<std::uint8_t>(image.height & 0xFF));
    appendU8(out, colourCount);
    appendU8(out, 0);
    appendU16(out, 1);
    appendU16(out, bitsPerPixel);
    appendU32(out, static_cast<std::uint32_t>(image.bitmap.size()));
}

} // namespace

const std::array<QRgb, 16>& standardPalette() {
    // The order is part of the format: paletteIndex returns positions in this array, and
    // encodeIconImage writes the colour table in the same order. The static array is built once,
    // so the returned reference stays valid.
    static const std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

IconImage encodeIconImage(const QImage& source) {
    // A null QImage has width 0 and is refused here too.
    if (source.width() < 1 || source.width() > 256 || source.height() < 1 || source.height() > 256) {
        throw std::invalid_argument("an icon image is 1 to 256 pixels on each side");
    }
    // ARGB32 keeps colours unmultiplied by alpha, so the palette comparison sees the exact values.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int colourRow = rowBytes(width, bitsPerPixel);
    const int maskRow = rowBytes(width, 1);

    // Both buffers start at zero, meaning black and opaque, and the loop just adds bits with OR.
    // For a transparent pixel at x = 10 it sets bit 0x20 of the row's second mask byte.
    QByteArray colours(colourRow * height, '\0');
    QByteArray mask(maskRow * height, '\0');
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y; // bottom-up
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            std::uint8_t index = 0;
            if (qAlpha(pixel) == 0) {
                // Transparent: black in the colour bits, so that the mask alone decides what shows.
                mask[row * maskRow + x / 8] =
                    static_cast<char>(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
            } else if (qAlpha(pixel) == 255) {
                index = paletteIndex(pixel, x, y);
            } else {
                throw std::invalid_argument("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                            ") is partly transparent; an icon mask is all or nothing");
            }
            // Two pixels share a byte, the left one in the high half: x = 4 and x = 5 both land in
            // byte 2 of the row.
            const int at = row * colourRow + x / 2;
            colours[at] = static_cast<char>(colours[at] | (x % 2 == 0 ? index << 4 : index));
        }
    }

    QByteArray bitmap;
    appendU32(bitmap, bitmapHeaderSize);
    appendU32(bitmap, static_cast<std::uint32_t>(width));
    appendU32(bitmap, static_cast<std::uint32_t>(2 * height)); // colour rows and mask rows together
    appendU16(bitmap, 1);
    appendU16(bitmap, bitsPerPixel);
    appendU32(bitmap, 0); // no compression
    // The size covers colour and mask rows but not the palette. A 32 by 32 image has 512 + 128 =
    // 640 bytes here, and 744 in all with the 40-byte header and the 64-byte palette.
    appendU32(bitmap, static_cast<std::uint32_t>(colours.size() + mask.size()));
    appendU32(bitmap, 0);
    appendU32(bitmap, 0);
    appendU32(bitmap, 0); // all 16 colours used
    appendU32(bitmap, 0);
    // Table entries are stored as blue, green, red and a zero byte.
    for (const QRgb colour : standardPalette()) {
        appendU8(bitmap, static_cast<std::uint8_t>(qBlue(colour)));
        appendU8(bitmap, static_cast<std::uint8_t>(qGreen(colour)));
        appendU8(bitmap, static_cast<std::uint8_t>(qRed(colour)));
        appendU8(bitmap, 0);
    }
    bitmap.append(colours);
    bitmap.append(mask);
    return {width, height, bitmap};
}

QByteArray iconFile(std::span<const IconImage> images) {
    QByteArray out;
    appendIconDir(out, images.size());
    // Bitmaps start right after the whole directory. With two images the first is at 6 + 2 * 16 =
    // 38, and if it is 744 bytes long, the second is at 782.
    auto offset = static_cast<std::uint32_t>(iconDirSize + iconFileEntrySize * images.size());
    for (const IconImage& image : images) {
        appendEntryHead(out, image);
        appendU32(out, offset);
        offset += static_cast<std::uint32_t>(image.bitmap.size());
    }
    // Same order as the entries above, or the offsets would point at the wrong bitmaps.
    for (const IconImage& image : images) {
        out.append(image.bitmap);
    }
    return out;
}

// The entry ends in a 2-byte id, so it is 14 bytes long, not 16, and no bitmap follows: each one
// lives in its own resource.
QByteArray iconGroup(std::span<const IconImage> images, std::span<const std::uint16_t> resourceIds) {
    if (images.size() != resourceIds.size()) {
        throw std::invalid_argument("an icon group needs one resource id per image");
    }
    QByteArray out;
    appendIconDir(out, images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        appendEntryHead(out, images[i]);
        appendU16(out, resourceIds[i]);
    }
    return out;
}

} // namespace packaging
