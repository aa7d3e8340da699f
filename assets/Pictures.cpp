/*
 * Loads the pictures from the :/pictures/ resources and converts them to the pixel format their
 * use needs. Board and splash pictures pass through opaque, while the hammer image keeps its
 * alpha. The lawn is assembled from a small tile, and the second hole is derived from the first,
 * so a change to either source file changes both results.
 */
#include "Pictures.h"

#include <QString>
#include <algorithm>

namespace assets {

namespace {

constexpr int LawnWidth = 1087;
constexpr int LawnHeight = 780;

QString resource(const char* file) {
    return QStringLiteral(":/pictures/") + QLatin1String(file);
}

// The board draws these opaque, so they carry no alpha channel. A picture that fails to load stays null
// through the conversion.
QImage opaque(const char* file) {
    return QImage(resource(file)).convertToFormat(QImage::Format_RGB32);
}

QString hammerFile(int size) {
    return size == 32 ? resource("hammer32.xpm") : resource("hammer16.xpm");
}

} // namespace

QImage lawnPicture() {
    const QImage tuft = opaque("tuft.xpm");
    // A null tuft has zero width and height: the modulo below would divide by zero.
    if (tuft.isNull())
        return QImage();
    QImage lawn(LawnWidth, LawnHeight, QImage::Format_RGB32);
    for (int y = 0; y < LawnHeight; ++y) {
        const auto* cell = reinterpret_cast<const QRgb*>(tuft.constScanLine(y % tuft.height()));
        auto* line = reinterpret_cast<QRgb*>(lawn.scanLine(y));
        // The last copy in a row is cut to fit: with a tuft 46 wide, it starts at 1058 and copies
        // 29 pixels.
        for (int x = 0; x < LawnWidth; x += tuft.width())
            std::copy_n(cell, std::min(tuft.width(), LawnWidth - x), line + x);
    }
    return lawn;
}

QImage creaturePicture() {
    return opaque("creature.xpm");
}

QImage holePictureA() {
    return opaque("hole.xpm");
}

QImage holePictureB() {
    return holePictureA().mirrored(true, false);
}

QImage logoPicture() {
    return opaque("logo.xpm");
}

QIcon hammerIcon() {
    QIcon icon;
    for (const int size : {32, 16})
        icon.addFile(hammerFile(size), QSize(size, size));
    return icon;
}

QImage hammerImage(int size) {
    // hammerFile gives the 16-pixel file for anything but 32, so other sizes must be turned away
    // here.
    if (size != 16 && size != 32)
        return QImage();
    return QImage(hammerFile(size)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace assets
