// The pixel facts the board and the splash rely on, read from the pictures the game loads.
#include "assets/Pictures.h"
#include "platform/QtGraphics.h"

#include <QGuiApplication>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// qRgb sets alpha to 255, so these constants equal what QImage::pixel returns for an opaque pixel
// and can be compared with it directly, in RGB32 and ARGB32 pictures alike.
const QRgb Background = qRgb(0, 255, 128);
const QRgb Tuft = qRgb(60, 213, 43);
const QRgb Brown = qRgb(128, 64, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);
const QRgb LightGrey = qRgb(192, 192, 192);
const QRgb White = qRgb(255, 255, 255);
const QRgb Maroon = qRgb(128, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

// Gathers the distinct pixel values, alpha included. A null image has no rows and gives an empty
// set, which is why the callers assert that the picture loaded first. Comparing the result with an
// exact set proves two things at once: no stray colour occurs, and none of the expected ones is
// missing.
QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}

// The loader is kept as a function, so a picture is read inside the running test and not while the
// program's static objects are being set up.
struct Picture {
    const char* name;
    std::function<platform::Picture()> load;
};

// The logo and the hammer stay out of this table because their corners differ: black for the logo,
// transparent for the hammer.
const Picture BoardPictures[] = {
    {"lawn", assets::lawnPicture},
    {"creature", assets::creaturePicture},
    {"hole A", assets::holePictureA},
    {"hole B", assets::holePictureB},
};

TEST(Pictures, HaveTheirSizesAndFormats) {
    struct Case {
        const char* name;
        QImage image;
        QSize size;
        QImage::Format format;
    };
    // A picture that failed to load shows up here as well: a null QImage has size 0 x 0 and an
    // invalid format, so both checks fail under its name.
    const Case cases[] = {
        {"lawn", platform::toQImage(assets::lawnPicture()), {1087, 780}, QImage::Format_RGB32},
        {"creature", platform::toQImage(assets::creaturePicture()), {63, 72}, QImage::Format_RGB32},
        {"hole A", platform::toQImage(assets::holePictureA()), {115, 50}, QImage::Format_RGB32},
        {"hole B", platform::toQImage(assets::holePictureB()), {115, 50}, QImage::Format_RGB32},
        {"logo", platform::toQImage(assets::logoPicture()), {210, 104}, QImage::Format_RGB32},
        {"hammer 32", platform::toQImage(assets::hammerImage(32)), {32, 32}, QImage::Format_ARGB32},
        {"hammer 16", platform::toQImage(assets::hammerImage(16)), {16, 16}, QImage::Format_ARGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.image.size(), c.size);
        EXPECT_EQ(c.image.format(), c.format);
    }
}

// Slots and holes are drawn opaque over the lawn; they blend in only because the greens are equal.
TEST(Pictures, ShareTheBackgroundGreenAtTheirTopCorners) {
    // The bottom corners are left out on purpose: the lowest ten rows of a hole are brown from
    // edge to edge.
    for (const Picture& picture : BoardPictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = platform::toQImage(picture.load());
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0), Background);
        EXPECT_EQ(image.pixel(image.width() - 1, 0), Background);
    }
}

TEST(Pictures, HoleBIsHoleAMirroredLeftToRight) {
    const QImage a = platform::toQImage(assets::holePictureA());
    const QImage b = platform::toQImage(assets::holePictureB());
    // Two null pictures would agree in size and leave the loop below with nothing to do; the
    // inequality check is what fails in that case.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a, b); // the mound is not symmetric, so the mirroring shows
    // Column x of B must be column 114 - x of A: 0 pairs with 114, and the middle column 57 with
    // itself.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(b.pixel(x, y), a.pixel(a.width() - 1 - x, y)) << x << ", " << y;
}

TEST(Pictures, LawnRepeatsItsTuftCellFromTheTopLeftCorner) {
    const QImage lawn = platform::toQImage(assets::lawnPicture());
    ASSERT_FALSE(lawn.isNull());
    EXPECT_EQ(colours(lawn), (QSet<QRgb>{Background, Tuft}));
    // The picture need not hold whole cells. 1087 is 23 * 46 + 29 and 780 is 32 * 24 + 12, so the
    // last cells are cut; the bottom right pixel (1086, 779) is compared with (28, 11).
    for (int y = 0; y < lawn.height(); ++y)
        for (int x = 0; x < lawn.width(); ++x)
            ASSERT_EQ(lawn.pixel(x, y), lawn.pixel(x % 46, y % 24)) << x << ", " << y;
}

TEST(Pictures, TuftSpansColumns2To42AndTheWholeCellHeight) {
    const QImage lawn = platform::toQImage(assets::lawnPicture());
    ASSERT_FALSE(lawn.isNull());
    // Looks at the first cell alone, which is enough because the repeat test ties the rest of the
    // lawn to it.
    auto columnHasTuft = [&](int x) {
        for (int y = 0; y < 24; ++y)
            if (lawn.pixel(x, y) == Tuft)
                return true;
        return false;
    };
    for (int x = 0; x < 46; ++x) {
        SCOPED_TRACE(x);
        // The comparison works both ways: a tuft pixel outside 2..42 fails, and so does an empty
        // column inside. The five free columns are 43, 44 and 45 of one cell and 0 and 1 of the
        // next.
        EXPECT_EQ(columnHasTuft(x), x >= 2 && x <= 42); // five background columns between tufts
    }
    for (int y = 0; y < 24; ++y) {
        SCOPED_TRACE(y);
        bool rowHasTuft = false;
        for (int x = 0; x < 46; ++x)
            rowHasTuft = rowHasTuft || lawn.pixel(x, y) == Tuft;
        EXPECT_TRUE(rowHasTuft); // tufts stand one on another with no empty row
    }
    for (int x = 0; x < 46; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(lawn.pixel(x, 23) == Tuft, x >= 18 && x <= 22); // the tuft's base
    }
}

TEST(Pictures, MoundIsFullWidthAtTheBottomAndFlatAtTheTop) {
    const QImage hole = platform::toQImage(assets::holePictureA());
    ASSERT_FALSE(hole.isNull());
    EXPECT_EQ(colours(hole), (QSet<QRgb>{Background, Brown}));
    // Solid brown in these ten rows also lets the board test probe a mound at row 45 without
    // caring about its outline.
    for (int y = 40; y < 50; ++y)
        for (int x = 0; x < 115; ++x)
            ASSERT_EQ(hole.pixel(x, y), Brown) << x << ", " << y;
    // A creature's shoulders (its columns 7..53, at 24 pixels in) stand on the top edge.
    for (int x = 0; x < 115; ++x) {
        SCOPED_TRACE(x);
        // With the creature 24 pixels in, its shoulders cover columns 31..77 of the hole, well
        // within the flat 26..90. A narrower top would leave them hanging over the green.
        EXPECT_EQ(hole.pixel(x, 0) == Brown, x >= 26 && x <= 90);
    }
}

TEST(Pictures, CreatureUsesItsPaletteAndStandsOnItsShoulders) {
    const QImage creature = platform::toQImage(assets::creaturePicture());
    ASSERT_FALSE(creature.isNull());
    EXPECT_EQ(colours(creature), (QSet<QRgb>{Background, Maroon, Black, Grey, Red, White}));
    // Eight empty rows above the head; any drawing there breaks the test.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 63; ++x)
            ASSERT_EQ(creature.pixel(x, y), Background) << x << ", " << y;
    for (int x = 0; x < 63; ++x) {
        SCOPED_TRACE(x);
        // Row 71 is the last of the 72, the one that meets the mound, and its drawn part is 47
        // columns wide.
        EXPECT_EQ(creature.pixel(x, 71) != Background, x >= 7 && x <= 53);
    }
}

TEST(Pictures, HammerUsesFourColoursAndHasExactlyItsFourTransparentCorners) {
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        const QImage hammer = platform::toQImage(assets::hammerImage(size));
        ASSERT_EQ(hammer.size(), QSize(size, size));
        const int last = size - 1;
        QSet<QRgb> opaqueColours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Both coordinates must be at an end; x alone at an end is merely the outline.
                const bool corner = (x == 0 || x == last) && (y == 0 || y == last);
                const QRgb pixel = hammer.pixel(x, y);
                ASSERT_EQ(qAlpha(pixel), corner ? 0 : 255) << x << ", " << y;
                // Corners are kept out of the set, since a pixel with alpha 0 equals none of the
                // opaque palette values.
                if (!corner)
                    opaqueColours.insert(pixel);
                if (!corner && (x == 0 || y == 0 || x == last || y == last)) {
                    ASSERT_EQ(pixel, Black) << "outline at " << x << ", " << y;
                }
            }
        EXPECT_TRUE(opaqueColours.contains(LightGrey));
        // A subset test, not equality, so a size may do without grey or white. Black is already
        // forced by the outline and light grey by the line above.
        EXPECT_TRUE((QSet<QRgb>{Black, Grey, LightGrey, White}).contains(opaqueColours));
    }
}

TEST(Pictures, HammerImageOfAnotherSizeIsNull) {
    // Neither 24, between the two sizes, nor 64, a multiple of both, may be answered with a scaled
    // picture.
    for (const int size : {0, -32, 24, 64})
        EXPECT_TRUE(platform::toQImage(assets::hammerImage(size)).isNull()) << size;
}

TEST(Pictures, HammerIconHoldsBothImages) {
    int argc = 1;
    char name[] = "test_assets";
    char* argv[] = {name, nullptr};
    // The icon's pixmaps need a running QGuiApplication. It keeps references to argc and argv, so
    // they are locals that outlive it.
    QGuiApplication app(argc, argv);
    const QIcon icon = platform::toQIcon(assets::hammerIcon());
    // The list is compared in order: the 32-pixel image has to come first.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        // QImage equality also compares the format, and a pixmap may come back in another one, so
        // it is converted before the comparison.
        const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, platform::toQImage(assets::hammerImage(size)));
    }
}

TEST(Pictures, LogoStandsOnBlack) {
    const QImage logo = platform::toQImage(assets::logoPicture());
    ASSERT_FALSE(logo.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(209, 0), QPoint(0, 103), QPoint(209, 103)})
        EXPECT_EQ(logo.pixel(corner), Black) << corner.x() << ", " << corner.y();
    // An entirely black picture would pass the corner checks; the white shows that something is
    // drawn.
    EXPECT_TRUE(colours(logo).contains(White));
}

} // namespace
