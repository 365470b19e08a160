#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace gfx {

// The pixels of every picture, packed by the build into one block of data built
// into the program (assets/packer), already in the format the game draws them
// in, so that nothing is decoded at start-up. The layout, in the machine's byte
// order: a header, one record per picture, then each picture's rows edge to edge
// at its record's offset from the start of the block.
namespace packed {

constexpr char kMagic[8] = {'H', 'T', 'P', 'I', 'X', 'E', 'L', '1'};
constexpr std::size_t kAlignment = 16; // of every picture's pixels

struct Header {
    char magic[8];
    std::uint32_t count;
    std::uint32_t reserved;
};

struct Record {
    char name[24]; // ends with at least one zero byte
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format; // a QImage::Format: Format_RGB32, or Format_ARGB32 for pictures with transparency
    std::uint32_t offset;
};

static_assert(sizeof(Header) == 16 && sizeof(Record) == 40);

} // namespace packed

class PackedPictures {
public:
    // Checks the header and that every record lies inside the block; throws
    // std::runtime_error when one does not.
    explicit PackedPictures(std::span<const std::byte> block);

    // The block built into the program.
    static const PackedPictures& builtIn();

    // The picture named `name` over the packed pixels, without a copy (the image
    // is read-only: a write would detach it); a null image when there is none.
    QImage find(std::string_view name) const;

private:
    std::span<const std::byte> block_;
    std::span<const packed::Record> records_;
};

} // namespace gfx
