#pragma once
// The definitions' named fonts mapped to metric-compatible free faces, so that every machine renders
// alike.

#include "platform/Fonts.h"

#include <QFont>
#include <QString>
#include <string>

namespace platform {

// The face that stands in for a named font on this platform.
QString substituteFamily(const std::string& name);

// A QFont for the spec; sizes convert through the screen's twips per pixel (20 twips a point).
QFont makeFont(const FontSpec& spec, double twipsPerPixel);

// A family name as fontconfig reports it, without a foundry suffix such as " [UKWN]".
QString plainFamily(const QString& family);

} // namespace platform
