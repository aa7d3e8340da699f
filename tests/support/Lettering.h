#pragma once
// The font a label's caption is drawn in, as the system resolved it, so a test states it in one line.

#include "platform/Label.h"
#include "platform/QtFonts.h"
#include "platform/Widgets.h"

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>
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

// One row of a form's table of labels: the caption it shows, the lettering it is drawn in and, where
// the row gives one, the back colour at its top-left pixel.
struct LabelLook {
    const platform::Label& label;
    const char* caption;
    Lettering lettering;
    std::optional<QColor> back = std::nullopt;
};

inline void expectLabelLooks(const LabelLook& row) {
    EXPECT_EQ(row.label.Caption(), row.caption);
    EXPECT_EQ(letteringOf(row.label), row.lettering) << row.caption;
    if (row.back) {
        EXPECT_EQ(platform::widgets::widget(row.label)->grab().toImage().pixelColor(0, 0), *row.back)
            << row.caption;
    }
}

} // namespace testing_support
