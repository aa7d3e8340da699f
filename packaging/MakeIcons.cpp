// Build-time tool: writes the hammer icon in the forms that packaging needs, from the same images the
// board's window icon uses.
//
//   frobbi_make_icons OUTPUT_DIR SIZE:RESOURCE_ID...
//
// writes, in OUTPUT_DIR, frobbi.ico (the images in argument order), frobbi-icon-group.bin (the
// RT_GROUP_ICON resource), frobbi-icon-RESOURCE_ID.bin (one RT_ICON resource per image) and
// hicolor/SIZExSIZE/apps/frobbi.png.

#include "assets/Pictures.h"
#include "packaging/IconFile.h"
#include "platform/QtGraphics.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct ImageSpec {
    int size = 0;
    std::uint16_t resourceId = 0;
};

// "32:1" gives size 32 and id 1, while "32" and "32:1:2" split into one and three parts and are
// refused. The size needs to be no more than a number here; run rejects one for which no hammer
// image comes back.
ImageSpec parseSpec(const QString& argument) {
    const QStringList parts = argument.split(u':');
    bool sizeOk = false;
    bool idOk = false;
    const int size = parts.size() == 2 ? parts[0].toInt(&sizeOk) : 0;
    const uint id = parts.size() == 2 ? parts[1].toUInt(&idOk) : 0;
    // The id goes into a 16-bit field of the icon group, hence the upper bound of 65535.
    if (!sizeOk || !idOk || id == 0 || id > 0xFFFF) {
        throw std::invalid_argument("expected SIZE:RESOURCE_ID, got \"" + argument.toStdString() + "\"");
    }
    return {size, static_cast<std::uint16_t>(id)};
}

void write(const QString& path, const QByteArray& data) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QByteArray png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return data;
}

// images and ids grow in step, because iconGroup pairs them by position. The two files that
// describe the whole set are written last, after every image has been encoded; when a later size
// fails, the files of earlier sizes are already on disk.
void run(const QString& outputDir, const std::vector<ImageSpec>& specs) {
    const QDir out(outputDir);
    std::vector<packaging::IconImage> images;
    std::vector<std::uint16_t> ids;
    for (const ImageSpec& spec : specs) {
        const QImage image = platform::toQImage(assets::hammerImage(spec.size));
        if (image.isNull()) {
            throw std::invalid_argument("there is no " + std::to_string(spec.size) + " pixel hammer image");
        }
        // Encoding comes before the writes, so an image that the icon format cannot hold leaves no
        // files for its size.
        images.push_back(packaging::encodeIconImage(image));
        ids.push_back(spec.resourceId);
        const QString side = QString::number(spec.size);
        write(out.filePath(QStringLiteral("hicolor/%1x%1/apps/frobbi.png").arg(side)), png(image));
        // An RT_ICON resource is the bare bitmap, without the directory of an ICO file.
        write(out.filePath(QStringLiteral("frobbi-icon-%1.bin").arg(spec.resourceId)), images.back().bitmap);
    }
    write(out.filePath(QStringLiteral("frobbi.ico")), packaging::iconFile(images));
    write(out.filePath(QStringLiteral("frobbi-icon-group.bin")), packaging::iconGroup(images, ids));
}

} // namespace

// Exit status 2 means too few arguments, 1 a failure reported on stderr, and 0 success.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE:RESOURCE_ID...\n", argv[0]);
        return 2;
    }
    try {
        // The arguments are all parsed before run starts, so a mistake in the last one is found
        // before anything is written.
        std::vector<ImageSpec> specs;
        for (int i = 2; i < argc; ++i) {
            specs.push_back(parseSpec(QString::fromLocal8Bit(argv[i])));
        }
        run(QString::fromLocal8Bit(argv[1]), specs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
