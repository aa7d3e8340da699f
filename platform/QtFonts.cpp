/*
 * Turns a named font and point size into a Qt font sized in pixels, swapping known names for
 * substitute faces.
 */
#include "platform/QtFonts.h"

#include <cmath>

namespace platform {

QString substituteFamily(const std::string& name) {
    const QString requested = QString::fromStdString(name).toLower();
    if (requested == "arial" || requested == "ms sans serif")
        return QStringLiteral("Liberation Sans");
    // A typewriter face with slab serifs, 0.6 em to a character like Courier New.
    if (requested == "courier new")
        return QStringLiteral("Nimbus Mono PS");
    if (requested == "palatino linotype")
        return QStringLiteral("P052");
    // Other names pass through in their original spelling; the lower-case copy serves only the
    // comparison.
    return QString::fromStdString(name);
}

QFont makeFont(const FontSpec& spec, double twipsPerPixel) {
    QFont font(substituteFamily(spec.name));
    // 8 points at 15 twips per pixel is 160 / 15 = 10.67, rounded to 11.
    const double pixels = spec.size * 20.0 / twipsPerPixel;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QString plainFamily(const QString& family) {
    const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
    // A match at 0 is refused so that the name never becomes empty.
    if (bracket > 0 && family.endsWith(QLatin1Char(']')))
        return family.left(bracket);
    return family;
}

} // namespace platform
