/*
 * Lays out a small block of packed pictures in memory, hands its raw bytes to PackedPictures and
 * checks what comes back. Lookups on the sound block must return images that point into its own
 * pixels. Damaged copies, with a field spoilt or the end cut off, must make the constructor throw.
 * The last test leaves the block aside and compares the pictures built into the program with the
 * PNG files they come from.
 */
#include "gfx/PackedPictures.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/PictureSet.h"
#include "support/QtPrinters.h"

namespace {

using gfx::PackedPictures;
namespace packed = gfx::packed;

// A block of two pictures, 2 x 1 and 1 x 1, built as the packer lays it out.
struct Block {
    Block()
    {
        std::memcpy(header.magic, packed::kMagic, sizeof header.magic);
        header.count = 2;
        records[0] = {"pair", 2, 1, QImage::Format_RGB32, kPixels};
        // The dot starts 16 bytes after the pair, which is pixels[4]: the pair fills two 4-byte
        // pixels and two zeros pad it to the next multiple of 16.
        records[1] = {"dot", 1, 1, QImage::Format_ARGB32, kPixels + 16};
        pixels = {0xFF102030, 0xFF405060, 0, 0, 0x80FFFFFF, 0, 0, 0};
    }

    // The span points into this object, so the block must outlive the PackedPictures made from it
    // and the images found there. A smaller size hands over a block that was cut short.
    std::span<const std::byte> bytes(std::size_t size = sizeof(Block)) const
    {
        return {reinterpret_cast<const std::byte*>(this), size};
    }

    static constexpr std::uint32_t kPixels = 96; // header and two records, rounded up to 16
    alignas(16) packed::Header header{};
    packed::Record records[2]{};
    std::array<std::uint32_t, 8> pixels{};
};
static_assert(offsetof(Block, pixels) == Block::kPixels);

} // namespace

TEST(PackedPictures, FindsEachPictureOverThePackedPixelsWithoutACopy)
{
    const Block block;
    const PackedPictures pictures(block.bytes());

    const QImage pair = pictures.find("pair");
    ASSERT_EQ(pair.size(), QSize(2, 1));
    EXPECT_EQ(pair.format(), QImage::Format_RGB32);
    // Equal addresses show that the image reads the block's memory directly; a copy would hold the
    // same colours elsewhere.
    EXPECT_EQ(pair.constBits(), reinterpret_cast<const uchar*>(block.pixels.data()));
    EXPECT_EQ(pair.pixel(1, 0), 0xFF405060u);

    const QImage dot = pictures.find("dot");
    EXPECT_EQ(dot.format(), QImage::Format_ARGB32);
    EXPECT_EQ(dot.pixel(0, 0), 0x80FFFFFFu) << "alpha kept, not premultiplied";

    // "do" is the start of "dot" and "pairs" goes on after "pair", so a lookup that compared just
    // the shorter length would wrongly find both.
    EXPECT_TRUE(pictures.find("do").isNull());
    EXPECT_TRUE(pictures.find("pairs").isNull());
}

TEST(PackedPictures, RefusesABlockThatDoesNotHoldTogether)
{
    struct Case {
        const char* what;
        std::function<void(Block&)> spoil;
        std::size_t size = sizeof(Block);
    };
    // Each row breaks one thing. The width 0x40000000 times 4 bytes is 2^32, which wraps to 0 in
    // 32 bits and would seem to fit. The offset of 100 leaves room for the pair's 8 bytes in the
    // 128-byte block, so alignment alone can refuse it.
    const Case cases[] = {
        {"no header", [](Block&) {}, 10},
        {"another mark", [](Block& b) { b.header.magic[0] = 'X'; }},
        {"more records than bytes", [](Block& b) { b.header.count = 100; }},
        {"records cut off", [](Block&) {}, 60},
        {"pixels past the end", [](Block& b) { b.records[1].offset = Block::kPixels + 64; }},
        {"a huge size", [](Block& b) { b.records[0].width = 0x40000000; }},
        {"no size", [](Block& b) { b.records[0].height = 0; }},
        {"an unknown format", [](Block& b) { b.records[0].format = QImage::Format_RGB16; }},
        {"an unaligned offset", [](Block& b) { b.records[0].offset = Block::kPixels + 4; }},
        {"a name without end", [](Block& b) { std::memset(b.records[1].name, 'a', sizeof b.records[1].name); }},
    };
    for (const Case& c : cases) {
        // A fresh block per case keeps one case's damage out of the next.
        Block block;
        c.spoil(block);
        EXPECT_THROW(PackedPictures(block.bytes(c.size)), std::runtime_error) << c.what;
    }
}

// What the build packed is exactly what the PNG files in the repository hold,
// converted as the game draws them.
TEST(PackedPictures, BuiltInPicturesAreThePicturesInTheRepository)
{
    const gfx::PictureSet& pictures = gfx::PictureSet::shared();
    const QDir folder(HARROWTIDE_PICTURES_DIR);
    for (const gfx::PictureSet::Entry& entry : gfx::PictureSet::table()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        const QImage file(folder.filePath(QString::fromStdString(name) + ".png"));
        ASSERT_FALSE(file.isNull());
        const QImage::Format format =
            entry.format == gfx::PictureSet::Format::Rgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
        // QImage counts images of different formats as unequal, so the file has to be converted
        // first.
        EXPECT_EQ(pictures.*entry.image, file.convertToFormat(format));
    }
}
