/*
 * Checks the packed block once, in the constructor, and afterwards hands out images that point
 * straight into it. The constructor tests size, mark, record count and alignment before it views
 * the records in place, because reading them relies on those tests. find repeats none of this: it
 * depends on a constructed object having accepted every record.
 */
#include "gfx/PackedPictures.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

// The block, from the object file of assets/packer/PackedPictureData.cpp.
extern "C" const std::byte harrowtide_packed_pictures[];
extern "C" const std::byte harrowtide_packed_pictures_end[];

namespace gfx {
namespace {

std::string_view nameOf(const packed::Record& record)
{
    return {record.name, ::strnlen(record.name, sizeof record.name)};
}

// Bounds a picture at 4 * 4096 * 4096 = 67,108,864 bytes and lets find turn both sides into int
// without loss.
constexpr std::uint32_t kMaxSide = 4096;

bool knownFormat(std::uint32_t format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

PackedPictures::PackedPictures(std::span<const std::byte> block) : block_(block)
{
    packed::Header header;
    if (block.size() < sizeof header)
        throw std::runtime_error("the packed pictures have no header");
    // Copied rather than read in place, because the block's alignment is tested only further down.
    std::memcpy(&header, block.data(), sizeof header);
    if (std::memcmp(header.magic, packed::kMagic, sizeof header.magic) != 0)
        throw std::runtime_error("the packed pictures do not start with their mark");
    // Dividing the room that is left avoids a product that could overflow. A block of 100 bytes
    // leaves 84 after the header, so it can hold at most 2 records of 40.
    if (header.count > (block.size() - sizeof header) / sizeof(packed::Record))
        throw std::runtime_error("the packed pictures end inside their records");
    if (reinterpret_cast<std::uintptr_t>(block.data()) % packed::kAlignment != 0)
        throw std::runtime_error("the packed pictures are not aligned");
    records_ = {reinterpret_cast<const packed::Record*>(block.data() + sizeof header), header.count};
    for (const packed::Record& record : records_) {
        const std::string name(nameOf(record));
        // strnlen stops at the field's 24 bytes, so a length of 24 means it met no zero byte.
        if (name.size() == sizeof record.name)
            throw std::runtime_error("a packed picture's name has no end");
        if (!knownFormat(record.format) || record.offset % packed::kAlignment != 0)
            throw std::runtime_error("packed picture " + name + " has an unknown format or alignment");
        if (record.width == 0 || record.height == 0 || record.width > kMaxSide || record.height > kMaxSide)
            throw std::runtime_error("packed picture " + name + " has no sensible size");
        const std::uint64_t bytes = std::uint64_t{4} * record.width * record.height;
        // The offset is tested first, so that the subtraction cannot wrap around.
        if (record.offset > block.size() || bytes > block.size() - record.offset)
            throw std::runtime_error("packed picture " + name + " runs past the end");
    }
}

const PackedPictures& PackedPictures::builtIn()
{
    static const PackedPictures pictures(
        {harrowtide_packed_pictures, static_cast<std::size_t>(harrowtide_packed_pictures_end - harrowtide_packed_pictures)});
    return pictures;
}

QImage PackedPictures::find(std::string_view name) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [name](const packed::Record& record) { return nameOf(record) == name; });
    if (found == records_.end())
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(block_.data() + found->offset);
    const int width = static_cast<int>(found->width);
    // The image borrows its pixels, so the block must outlive it and every copy that shares them.
    return QImage(pixels, width, static_cast<int>(found->height), qsizetype{4} * width,
                  static_cast<QImage::Format>(found->format));
}

} // namespace gfx
