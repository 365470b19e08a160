/*
 * Fills the set's image members from the packed pictures, driven by one table that ties each name
 * to a member, a size and a format. The constructor walks the table and load refuses a picture
 * that differs from its row, so a set that exists is complete and drawing code need not check for
 * null images. byName searches the same table, which keeps lookup and loading in step. The images
 * share the packed block's pixels, so that block has to outlive the set.
 */
#include "gfx/PictureSet.h"

#include "gfx/PackedPictures.h"

#include <stdexcept>
#include <string>

namespace gfx {
namespace {

using Format = PictureSet::Format;
using Entry = PictureSet::Entry;

// Only the table uses this. It has to agree with kCellPixels in BoardGeometry.h, by which the
// drawing code places and cuts its copies.
constexpr int cell = 30;

// A picture needs both a member and a row here: without the row its member stays a null image and
// nothing reports it. Loading follows the row order, so with several bad pictures the first bad
// row is the one named in the error. The mask column is not used for loading; a mask is loaded
// through its own row.
constexpr Entry pictureTable[] = {
    {"tile", &PictureSet::tile, cell, cell, "", Format::Rgb32},
    {"water", &PictureSet::water, cell, cell, "", Format::Rgb32},
    {"waterMiss", &PictureSet::waterMiss, cell, cell, "", Format::Rgb32},
    {"shipDead", &PictureSet::shipDead, cell, cell, "", Format::Rgb32},
    {"shipSingleHor", &PictureSet::shipSingleHor, cell, cell, "shipSingleHorMask", Format::Rgb32},
    {"shipSingleHorMask", &PictureSet::shipSingleHorMask, cell, cell, "", Format::Rgb32},
    {"shipLeftEnd", &PictureSet::shipLeftEnd, cell, cell, "shipLeftEndMask", Format::Rgb32},
    {"shipLeftEndMask", &PictureSet::shipLeftEndMask, cell, cell, "", Format::Rgb32},
    {"shipMid1", &PictureSet::shipMid1, cell, cell, "shipMid1Mask", Format::Rgb32},
    {"shipMid1Mask", &PictureSet::shipMid1Mask, cell, cell, "", Format::Rgb32},
    {"shipMid2", &PictureSet::shipMid2, cell, cell, "shipMid2Mask", Format::Rgb32},
    {"shipMid2Mask", &PictureSet::shipMid2Mask, cell, cell, "", Format::Rgb32},
    {"shipRightEnd", &PictureSet::shipRightEnd, cell, cell, "shipRightEndMask", Format::Rgb32},
    {"shipRightEndMask", &PictureSet::shipRightEndMask, cell, cell, "", Format::Rgb32},
    {"shipUpEnd", &PictureSet::shipUpEnd, cell, cell, "shipUpEndMask", Format::Rgb32},
    {"shipUpEndMask", &PictureSet::shipUpEndMask, cell, cell, "", Format::Rgb32},
    {"shipMid2Down", &PictureSet::shipMid2Down, cell, cell, "shipMid2DownMask", Format::Rgb32},
    {"shipMid2DownMask", &PictureSet::shipMid2DownMask, cell, cell, "", Format::Rgb32},
    {"shipMid1Down", &PictureSet::shipMid1Down, cell, cell, "shipMid1DownMask", Format::Rgb32},
    {"shipMid1DownMask", &PictureSet::shipMid1DownMask, cell, cell, "", Format::Rgb32},
    {"shipDownEnd", &PictureSet::shipDownEnd, cell, cell, "shipDownEndMask", Format::Rgb32},
    {"shipDownEndMask", &PictureSet::shipDownEndMask, cell, cell, "", Format::Rgb32},

    // Strips: frame k starts at k times the pitch. The fire strip's last frame is
    // one pixel narrow, and each explosion frame has two unused columns.
    {"fire", &PictureSet::fire, 569, cell, "fireMask", Format::Rgb32},
    {"fireMask", &PictureSet::fireMask, 569, cell, "", Format::Rgb32},
    {"hit", &PictureSet::hit, 608, cell, "hitMask", Format::Rgb32},
    {"hitMask", &PictureSet::hitMask, 608, cell, "", Format::Rgb32},
    {"waterAnim", &PictureSet::waterAnim, 120, cell, "", Format::Rgb32},
    {"radar", &PictureSet::radar, 600, 75, "radarMask", Format::Rgb32},
    {"radarMask", &PictureSet::radarMask, 600, 75, "", Format::Rgb32},

    {"radarScope", &PictureSet::radarScope, 75, 75, "", Format::Alpha},
    {"background", &PictureSet::background, 704, 480, "", Format::Rgb32},
    {"icon", &PictureSet::icon, 31, 31, "", Format::Rgb32},
    {"gunSight", &PictureSet::gunSight, cell, cell, "", Format::Alpha},
    {"battleshipSide", &PictureSet::battleshipSide, 73, 21, "", Format::Rgb32},
    {"cruiserSide", &PictureSet::cruiserSide, 73, 21, "", Format::Rgb32},
    {"submarineSide", &PictureSet::submarineSide, 73, 21, "", Format::Rgb32},
    {"destroyerSide", &PictureSet::destroyerSide, 73, 21, "", Format::Rgb32},
    {"beginFace", &PictureSet::beginFace, 108, 12, "", Format::Rgb32},
    {"bigShip", &PictureSet::bigShip, 573, 74, "", Format::Rgb32},
};

// Gives the picture of one row, or throws with the row's name in the message. The tests run from
// missing to size to format, so the message tells the first thing that differs.
QImage load(const PackedPictures& packed, const Entry& entry)
{
    // find answers an unknown name with a null image instead of throwing, so the test for null has
    // to come first; otherwise a missing picture would be reported as one of size 0 x 0.
    const QImage image = packed.find(entry.name);
    if (image.isNull())
        throw std::runtime_error("picture " + std::string(entry.name) + " is missing");
    // Sizes must match exactly, since the strips are cut at fixed pitches. The radar strip, for
    // example, has to be 8 * 75 = 600 wide for frame 7 to end at its right edge.
    if (image.width() != entry.width || image.height() != entry.height)
        throw std::runtime_error("picture " + std::string(entry.name) + " is " + std::to_string(image.width()) + " x "
                                 + std::to_string(image.height()) + ", expected " + std::to_string(entry.width) + " x "
                                 + std::to_string(entry.height));
    // Without alpha the AND/OR copies work on exact bit patterns; the pictures
    // with transparency keep it unpremultiplied. The build packed them so.
    if (image.format() != (entry.format == Format::Rgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32))
        throw std::runtime_error("picture " + std::string(entry.name) + " is packed in another format");
    // Returning a QImage shares the pixel data, so the member still points into the packed block.
    return image;
}

} // namespace

// The built-in block and the object that describes it last for the whole program, as the borrowed
// pixels require.
PictureSet::PictureSet() : PictureSet(PackedPictures::builtIn()) {}

PictureSet::PictureSet(const PackedPictures& packed)
{
    // The row holds a pointer to a member, which this->* applies to the set being built. A throw
    // from load ends the construction, so no half-filled set can be used.
    for (const Entry& entry : pictureTable)
        this->*entry.image = load(packed, entry);
}

const PictureSet& PictureSet::shared()
{
    // Built at the first call, by one thread even if several arrive together. If construction
    // throws, the exception reaches the caller and the next call tries again.
    static const PictureSet pictures;
    return pictures;
}

std::span<const PictureSet::Entry> PictureSet::table()
{
    return pictureTable;
}

// The reference points to a member of this set and is good only as long as the set is. Names must
// match exactly, including case.
const QImage& PictureSet::byName(std::string_view name) const
{
    for (const Entry& entry : pictureTable)
        if (entry.name == name)
            return this->*entry.image;
    // A wrong name is the caller's error, hence a different exception type from the runtime_error
    // for bad picture data.
    throw std::out_of_range("no picture named " + std::string(name));
}

} // namespace gfx
