#pragma once
// The font a label's caption is drawn in, as the system resolved it, so a test states it in one line.

#include "platform/Label.h"
#include "platform/QtFonts.h"
#include "platform/Widgets.h"

#include <QFontInfo>
#include <ostream>
#include <string>

namespace testing_support {

struct Lettering {
    std::string family;
    int pixels = 0;
    bool bold = false;

    bool operator==(const Lettering&) const = default;
};

inline Lettering letteringOf(const platform::Label& label) {
    const QFontInfo used(platform::widgets::widget(label)->font());
    return {platform::plainFamily(used.family()).toStdString(), used.pixelSize(), used.bold()};
}

inline void PrintTo(const Lettering& l, std::ostream* out) {
    *out << "{" << l.family << ", " << l.pixels << " px" << (l.bold ? ", bold" : "") << "}";
}

} // namespace testing_support
