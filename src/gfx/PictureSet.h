#pragma once

#include <QImage>
#include <span>
#include <string_view>

namespace gfx {

class PackedPictures;

// Every picture the game shows, over the pixels built into the program: each is
// held once, in the format it is drawn in, and nothing is decoded.
// Board pictures, sprites, masks and strips are 32-bit RGB without alpha, so that
// the AND/OR copies give exact bit patterns. The few pictures with transparency
// (the radar scope's first picture, the gun-sight pointer) keep their alpha.
class PictureSet {
public:
    // Throws std::runtime_error naming the picture when one is missing or has
    // the wrong size or format.
    PictureSet();
    explicit PictureSet(const PackedPictures& packed);

    // The one set of the program, loaded on first use and shared by every window.
    static const PictureSet& shared();

    // Cell pictures, 30 x 30.
    QImage tile, water, waterMiss, shipDead;
    QImage shipSingleHor, shipSingleHorMask;
    QImage shipLeftEnd, shipLeftEndMask;
    QImage shipMid1, shipMid1Mask;
    QImage shipMid2, shipMid2Mask;
    QImage shipRightEnd, shipRightEndMask;
    QImage shipUpEnd, shipUpEndMask;
    QImage shipMid2Down, shipMid2DownMask;
    QImage shipMid1Down, shipMid1DownMask;
    QImage shipDownEnd, shipDownEndMask;

    // Animation strips.
    QImage fire, fireMask;   // 569 x 30, 19 frames at a pitch of 30
    QImage hit, hitMask;     // 608 x 30, 19 frames at a pitch of 32
    QImage waterAnim;        // 120 x 30, 4 frames at a pitch of 30
    QImage radar, radarMask; // 600 x 75, 8 frames at a pitch of 75

    // Window pictures.
    QImage radarScope;     // 75 x 75, transparent outside the disc
    QImage background;     // 704 x 480
    QImage icon;           // 31 x 31
    QImage gunSight;       // 30 x 30, transparent around the sight; hot spot at the centre
    QImage battleshipSide, cruiserSide, submarineSide, destroyerSide; // 73 x 21 each
    QImage beginFace;      // 108 x 12
    QImage bigShip;        // 573 x 74

    enum class Format { Rgb32, Alpha };
    struct Entry {
        std::string_view name;   // also the file name, assets/pictures/<name>.png
        QImage PictureSet::*image;
        int width;
        int height;
        std::string_view mask;   // the mask's name, or empty for a picture without one
        Format format;
    };
    static std::span<const Entry> table();

    const QImage& byName(std::string_view name) const; // throws std::out_of_range
};

} // namespace gfx
