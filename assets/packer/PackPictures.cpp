// Packs the pixels of the game's PNG pictures into the one block the program
// carries (layout in src/gfx/PackedPictures.h), in the format the game draws
// them in: 32-bit RGB, or unpremultiplied ARGB for a picture with any pixel
// that is not fully opaque. Run by the build; the output depends only on the
// pictures, in the order given.
//
//   harrowtide_pack_pictures <output> <picture.png>...

#include <QFileInfo>
#include <QImage>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/PackedPictures.h"

namespace {

using gfx::packed::Header;
using gfx::packed::kAlignment;
using gfx::packed::Record;

// Decides the format load() picks. An image without an alpha channel passes at once; otherwise
// every pixel is read until the first with alpha below 255, so a single pixel of 254 is enough for
// ARGB.
bool fullyOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

QImage load(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.toStdString());
    // Both formats take four bytes a pixel, which the sizes and row copies in pack() rely on.
    return image.convertToFormat(fullyOpaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

std::size_t aligned(std::size_t size)
{
    // Rounds up to a multiple of kAlignment. If that were 16, 33 would give 48 / 16 * 16 = 48,
    // while 32 would stay 32.
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Works in two passes: the first fixes each picture's record and offset, the second copies pixels
// into a block whose full size is then known.
std::vector<char> pack(const std::vector<QString>& paths)
{
    std::vector<QImage> images;
    for (const QString& path : paths)
        images.push_back(load(path));

    Header header{};
    std::memcpy(header.magic, gfx::packed::kMagic, sizeof header.magic);
    header.count = static_cast<std::uint32_t>(images.size());
    std::vector<Record> records(images.size());
    std::size_t offset = aligned(sizeof header + records.size() * sizeof(Record));
    for (std::size_t k = 0; k < images.size(); ++k) {
        const std::string name = QFileInfo(paths[k]).completeBaseName().toStdString();
        // The name must be shorter than its field: the records start zeroed, so at least one zero
        // byte is left to end it.
        if (name.size() >= sizeof records[k].name)
            throw std::runtime_error("picture name too long: " + name);
        Record& record = records[k];
        std::memcpy(record.name, name.data(), name.size());
        record.width = static_cast<std::uint32_t>(images[k].width());
        record.height = static_cast<std::uint32_t>(images[k].height());
        record.format = images[k].format();
        record.offset = static_cast<std::uint32_t>(offset);
        // The next picture starts at the next aligned offset. With an alignment of 16, a 25 by 25
        // picture holds 2500 bytes and moves the offset on by 2512.
        offset = aligned(offset + 4 * std::size_t{record.width} * record.height);
    }

    // After the loop, offset is the size of the whole block. Filling with zeros gives the gaps
    // between pictures fixed contents, so equal input packs to equal bytes.
    std::vector<char> block(offset, 0);
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, records.data(), records.size() * sizeof(Record));
    for (std::size_t k = 0; k < images.size(); ++k) {
        // Rows are copied one by one and stored without gaps, whatever line stride the QImage
        // uses.
        const std::size_t row = 4 * std::size_t{records[k].width};
        for (int y = 0; y < images[k].height(); ++y)
            std::memcpy(block.data() + records[k].offset + y * row, images[k].constScanLine(y), row);
    }
    return block;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output> <picture.png>...\n";
        return 2;
    }
    try {
        std::vector<QString> paths;
        for (int k = 2; k < argc; ++k)
            paths.push_back(QString::fromLocal8Bit(argv[k]));
        // Packing finishes before the output is opened, so an unreadable picture or a name that is
        // too long leaves an earlier output file untouched.
        const std::vector<char> block = pack(paths);
        std::ofstream out(argv[1], std::ios::binary);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        // A failed open or write leaves the stream in a failed state, so this one test after the
        // flush catches both.
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
