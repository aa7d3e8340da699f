// The hammer as the build writes it for packaging: the ICO file, the raw icon resources that the
// resource script includes, and the hicolor PNGs, checked against the images the window uses.

#include "assets/Pictures.h"
#include "packaging/IconFile.h"
#include "platform/QtGraphics.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

const QString iconsDir = QStringLiteral(FROBBI_ICONS_DIR);

QByteArray readFile(const QString& name) {
    QFile file(iconsDir + u'/' + name);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
    // open the result is an empty array, so a caller that reads at fixed positions has to check
    // the size first.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Low byte first, as ICO files and bitmaps store numbers: 0x31, 0x75 reads as 0x7531, which is
// 30001. The casts matter where char is signed, since a byte such as 0x80 would otherwise spread
// its sign over the upper bits. The caller must keep `at + 1` inside the data.
std::uint32_t u16(const QByteArray& data, qsizetype at) {
    return static_cast<std::uint8_t>(data[at]) | static_cast<std::uint8_t>(data[at + 1]) << 8;
}

std::uint32_t u32(const QByteArray& data, qsizetype at) {
    return u16(data, at) | u16(data, at + 2) << 16;
}

std::uint32_t u8(const QByteArray& data, qsizetype at) {
    return static_cast<std::uint8_t>(data[at]);
}

// The Windows standard 16-colour palette as the bitmap stores it: blue, green, red, reserved.
QByteArray standardPaletteBytes() {
    // The rows read red, green, blue, and the loop below turns them round: {128, 0, 0} is stored
    // as 0, 0, 128, 0. Sixteen entries of four bytes give the 64 bytes compared in the ICO test.
    // The order of the rows counts, since pixels refer to colours by index.
    const std::array<std::array<int, 3>, 16> rgb = {{{0, 0, 0},
                                                     {128, 0, 0},
                                                     {0, 128, 0},
                                                     {128, 128, 0},
                                                     {0, 0, 128},
                                                     {128, 0, 128},
                                                     {0, 128, 128},
                                                     {192, 192, 192},
                                                     {128, 128, 128},
                                                     {255, 0, 0},
                                                     {0, 255, 0},
                                                     {255, 255, 0},
                                                     {0, 0, 255},
                                                     {255, 0, 255},
                                                     {0, 255, 255},
                                                     {255, 255, 255}}};
    QByteArray bytes;
    for (const auto& [r, g, b] : rgb) {
        bytes.append(static_cast<char>(b))
            .append(static_cast<char>(g))
            .append(static_cast<char>(r))
            .append('\0');
    }
    return bytes;
}

// Pixel for pixel: the same colour where opaque, and transparent exactly where the original is.
void expectSamePicture(const QImage& actual, const QImage& expected, const std::string& what) {
    // The loops run over the expected size, so a difference has to stop here before a pixel
    // outside `actual` is read. An ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    // Both sides go to one format first, since a decoded file and the window's image may store
    // their pixels differently.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            const QRgb want = e.pixel(x, y);
            const QRgb got = a.pixel(x, y);
            ASSERT_EQ(qAlpha(got), qAlpha(want)) << what << " at " << x << ", " << y;
            // The colour under a fully transparent pixel is not visible and may differ between the
            // formats, so it is left out of the comparison.
            if (qAlpha(want) != 0) {
                ASSERT_EQ(got & RGB_MASK, want & RGB_MASK) << what << " at " << x << ", " << y;
            }
        }
    }
}

// Returns the images in file order. Data that the reader cannot decode gives no images rather than
// an error, so callers check the count before they index the result.
std::vector<QImage> decodeIco(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "ico");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        EXPECT_TRUE(reader.jumpToImage(i));
        images.push_back(reader.read());
    }
    return images;
}

struct Expected {
    int size;
    std::uint32_t bitmapBytes; // header 40 + palette 64 + 4-bit rows + 1-bit mask rows, rows in whole words
    std::uint16_t resourceId;
};
// 32 pixels take 16 bytes at 4 bits and 4 bytes in the mask, so the sum is 40 + 64 + 512 + 128 =
// 744. 16 pixels take 8 bytes, and their 2 mask bytes are padded to 4, so it is 40 + 64 + 128 + 64
// = 296. The order is that of the images in the file, as the tests use one index for both.
constexpr std::array<Expected, 2> hammerImages = {
    {{32, 40 + 64 + 32 * 16 + 32 * 4, 30001}, {16, 40 + 64 + 16 * 8 + 16 * 4, 30002}}};

TEST(HammerIcoFile, HoldsThe32And16PixelImagesIn16StandardColours) {
    const QByteArray ico = readFile(QStringLiteral("frobbi.ico"));
    // A 6-byte header and two 16-byte directory entries must be there before anything is read at a
    // fixed position.
    ASSERT_GE(ico.size(), 6 + 2 * 16);
    EXPECT_EQ(u16(ico, 0), 0u);
    EXPECT_EQ(u16(ico, 2), 1u); // icon, not cursor
    ASSERT_EQ(u16(ico, 4), 2u);

    // Where the next image has to start. The images follow the directory without gaps: the first
    // at 38, the second at 38 + 744 = 782, and the file ends at 782 + 296 = 1078.
    std::uint32_t offset = 6 + 2 * 16;
    for (std::size_t i = 0; i < hammerImages.size(); ++i) {
        SCOPED_TRACE(hammerImages[i].size);
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        EXPECT_EQ(u8(ico, entry), static_cast<std::uint32_t>(hammerImages[i].size));
        EXPECT_EQ(u8(ico, entry + 1), static_cast<std::uint32_t>(hammerImages[i].size));
        EXPECT_EQ(u8(ico, entry + 2), 16u);
        EXPECT_EQ(u16(ico, entry + 4), 1u);
        EXPECT_EQ(u16(ico, entry + 6), 4u);
        // Size and offset are asserted, not just expected, because the reads of the bitmap header
        // below rely on them.
        ASSERT_EQ(u32(ico, entry + 8), hammerImages[i].bitmapBytes);
        ASSERT_EQ(u32(ico, entry + 12), offset);

        EXPECT_EQ(u32(ico, offset), 40u);
        EXPECT_EQ(u32(ico, offset + 4), static_cast<std::uint32_t>(hammerImages[i].size));
        // An icon's bitmap header gives twice the image height, since the rows of the colour
        // picture and of the mask are counted together: 64 for the 32-pixel image.
        EXPECT_EQ(u32(ico, offset + 8), static_cast<std::uint32_t>(2 * hammerImages[i].size));
        EXPECT_EQ(u16(ico, offset + 12), 1u);
        EXPECT_EQ(u16(ico, offset + 14), 4u);
        EXPECT_EQ(u32(ico, offset + 16), 0u);
        EXPECT_EQ(ico.mid(offset + 40, 64), standardPaletteBytes());
        offset += hammerImages[i].bitmapBytes;
    }
    // Nothing may follow the last image.
    EXPECT_EQ(static_cast<std::uint32_t>(ico.size()), offset);
}

TEST(HammerIcoFile, ShowsTheWindowIconWithItsFourCornersTransparent) {
    const std::vector<QImage> images = decodeIco(readFile(QStringLiteral("frobbi.ico")));
    ASSERT_EQ(images.size(), hammerImages.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = hammerImages[i].size;
        expectSamePicture(images[i], platform::toQImage(assets::hammerImage(size)),
                          "ico image " + std::to_string(size));
        // Checked by itself, because the comparison above would also pass if the window's image
        // and the file both had opaque corners.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(images[i].pixel(corner)), 0)
                << size << " at " << corner.x() << ", " << corner.y();
        }
    }
}

TEST(HammerIconResources, AreTheIcoImagesUnderTheirIdsInGroupOrder) {
    const QByteArray ico = readFile(QStringLiteral("frobbi.ico"));
    // A group resource starts with the same 6 bytes as the ICO file. Each entry then repeats the
    // first 12 bytes of the ICO entry, but ends in a 2-byte resource id where the file has a
    // 4-byte offset. The expected group is therefore 6 + 2 * 14 = 34 bytes long.
    QByteArray group = ico.left(6);
    for (std::size_t i = 0; i < hammerImages.size(); ++i) {
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        // Cut out by the offset and size in the directory entry, so the raw resource has to be the
        // image without any file header.
        const QByteArray image = ico.mid(u32(ico, entry + 12), u32(ico, entry + 8));
        EXPECT_EQ(readFile(QStringLiteral("frobbi-icon-%1.bin").arg(hammerImages[i].resourceId)), image);
        const std::uint16_t id = hammerImages[i].resourceId;
        group.append(ico.mid(entry, 12))
            .append(static_cast<char>(id & 0xFF))
            .append(static_cast<char>(id >> 8));
    }
    EXPECT_EQ(readFile(QStringLiteral("frobbi-icon-group.bin")), group);
}

TEST(HammerPngs, AreTheWindowIconImages) {
    for (const int size : {16, 32}) {
        // arg() replaces both places of %1, giving 16x16 or 32x32.
        const QImage png(iconsDir + QStringLiteral("/hicolor/%1x%1/apps/frobbi.png").arg(size));
        expectSamePicture(png, platform::toQImage(assets::hammerImage(size)), "png " + std::to_string(size));
    }
}

// Every palette colour and transparency, at a width whose rows need padding in both bitmaps.
TEST(EncodeIconImage, RoundTripsEveryStandardColourAndTransparency) {
    // Twenty pixels hold the 16 colours and four transparent ones. A row of 5 pixels takes 3 bytes
    // at 4 bits and 1 byte in the mask, and both are padded to 4, so wrong padding would shift the
    // later rows.
    QImage image(5, 4, QImage::Format_ARGB32);
    for (int i = 0; i < 20; ++i) {
        // Fills row by row: i = 7 lands at x = 2, y = 1, and the transparent pixels 16 to 19 are
        // the last four of the bottom row.
        image.setPixel(i % 5, i / 5, i < 16 ? packaging::standardPalette()[i] : qRgba(0, 0, 0, 0));
    }
    const std::array encoded = {packaging::encodeIconImage(image)};
    const std::vector<QImage> decoded = decodeIco(packaging::iconFile(encoded));
    ASSERT_EQ(decoded.size(), 1u);
    expectSamePicture(decoded[0], image, "5 x 4 fixture");
}

TEST(EncodeIconImage, RefusesWhatA16ColourIconCannotHold) {
    struct Case {
        const char* what;
        QSize size;
        QRgb pixel;
    };
    // Each row breaks one limit. White is a palette colour, so its alpha of 128 is the sole reason
    // to refuse it, and the two rows with a wrong size use black for the same reason.
    const Case cases[] = {
        {"a colour outside the palette", {2, 2}, qRgb(1, 2, 3)},
        {"a partly transparent pixel", {2, 2}, qRgba(255, 255, 255, 128)},
        {"an empty image", {0, 0}, qRgb(0, 0, 0)},
        {"a side over 256", {257, 1}, qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_ARGB32);
        image.fill(c.pixel);
        EXPECT_THROW(packaging::encodeIconImage(image), std::invalid_argument) << c.what;
    }
}

} // namespace
