/*
 * Turns XPM resources into the platform's pictures and icon. Loading and pixel work happen on Qt
 * images first, and platform::toPicture or platform::toIcon converts the finished result. The lawn
 * alone is built up pixel by pixel, from repeats of one small cell.
 */
#include "assets/Pictures.h"

#include "platform/QtGraphics.h"

#include <QImage>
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

QImage lawnImage() {
    const QImage tuft = opaque("tuft.xpm");
    // A null image has zero width and height: the modulo below would divide by zero.
    if (tuft.isNull())
        return QImage();
    QImage lawn(LawnWidth, LawnHeight, QImage::Format_RGB32);
    for (int y = 0; y < LawnHeight; ++y) {
        // Rows wrap, so y = 24 reads the 24-row cell's row 0 again. The casts rely on both images
        // being RGB32, one QRgb per pixel.
        const auto* cell = reinterpret_cast<const QRgb*>(tuft.constScanLine(y % tuft.height()));
        auto* line = reinterpret_cast<QRgb*>(lawn.scanLine(y));
        // The last copy is cut to fit: 23 whole 46-pixel cells reach x = 1058, leaving 29 pixels.
        for (int x = 0; x < LawnWidth; x += tuft.width())
            std::copy_n(cell, std::min(tuft.width(), LawnWidth - x), line + x);
    }
    return lawn;
}

} // namespace

platform::Picture lawnPicture() {
    return platform::toPicture(lawnImage());
}

platform::Picture creaturePicture() {
    return platform::toPicture(opaque("creature.xpm"));
}

platform::Picture holePictureA() {
    return platform::toPicture(opaque("hole.xpm"));
}

platform::Picture holePictureB() {
    return platform::toPicture(opaque("hole.xpm").mirrored(true, false));
}

platform::Picture logoPicture() {
    return platform::toPicture(opaque("logo.xpm"));
}

platform::Icon hammerIcon() {
    QIcon icon;
    for (const int size : {32, 16})
        icon.addFile(hammerFile(size), QSize(size, size));
    return platform::toIcon(icon);
}

platform::Picture hammerImage(int size) {
    // hammerFile gives the 16-pixel file for any size but 32, so other sizes must stop here.
    if (size != 16 && size != 32)
        return {};
    return platform::toPicture(QImage(hammerFile(size)).convertToFormat(QImage::Format_ARGB32));
}

} // namespace assets
