/*
 * Checks the game's artwork itself as much as the class that loads it. Table-driven tests walk
 * PictureSet::table() for size, format, the mask convention and clean transparency. Others draw
 * ship sections and radar frames onto a plain background with a local masked copy, then look at
 * the resulting pixels as a player would see them. The explosion and fire tests read their mask
 * strips frame by frame. The tests share one PictureSet that they don't change, so they can run in
 * any order.
 */
#include "gfx/PictureSet.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using gfx::PictureSet;

// The alpha byte is set because QImage::pixel() reports RGB32 pixels as opaque; without it no
// comparison would match.
constexpr QRgb black = 0xFF000000u;
constexpr QRgb white = 0xFFFFFFFFu;
const QRgb waterColour = qRgb(167, 203, 233);
const QRgb olive = qRgb(192, 192, 0);

// Built on the first call and kept until the program ends, so references taken from it stay valid
// in all the tests.
const PictureSet& pictures()
{
    static const PictureSet set;
    return set;
}

const QImage& picture(const char* name) { return pictures().byName(name); }

// target = (target AND mask) OR sprite on the 32-bit patterns, as the boards draw sprites.
void maskedCopy(QImage& target, QPoint at, const QImage& mask, const QImage& sprite, QRect source)
{
    // Clipping to the sprite keeps the reads inside it, but nothing clips the target: the caller
    // must choose a point where the whole source fits.
    source &= sprite.rect();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint from = source.topLeft() + QPoint(x, y);
            const QPoint to = at + QPoint(x, y);
            // Under a white mask the AND keeps the target and the black sprite adds nothing: water
            // 0xFFA7CBE9 stays 0xFFA7CBE9. Under a black mask the AND leaves 0xFF000000 and the OR
            // puts the sprite's colour there.
            target.setPixel(to, (target.pixel(to) & mask.pixel(from)) | sprite.pixel(from));
        }
}

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Works backwards: for each pixel of the result, sourceOf names the pixel to read. That leaves no
// gaps, provided sourceOf stays inside the image.
QImage remapped(const QImage& image, QSize size, const std::function<QPoint(int, int)>& sourceOf)
{
    QImage result(size, image.format());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            result.setPixel(x, y, image.pixel(sourceOf(x, y)));
    return result;
}

QImage mirrored(const QImage& image)
{
    return remapped(image, image.size(), [w = image.width()](int x, int y) { return QPoint(w - 1 - x, y); });
}

QImage turnedClockwise(const QImage& image)
{
    // Width and height swap, and the left column becomes the top row. In a 30 x 30 picture the
    // result's top right pixel (29, 0) reads (0, 29 - 29) = (0, 0), the old top left.
    return remapped(image, image.size().transposed(), [h = image.height()](int x, int y) { return QPoint(y, h - 1 - x); });
}

TEST(PictureSetTest, EveryPictureLoadsAtItsSizeAndFormat)
{
    for (const PictureSet::Entry& entry : PictureSet::table()) {
        SCOPED_TRACE(std::string(entry.name));
        const QImage& image = pictures().byName(entry.name);
        // Comparing addresses shows that byName returns the member itself, not a copy or another
        // picture with the same content.
        EXPECT_EQ(&image, &(pictures().*entry.image));
        EXPECT_EQ(image.size(), QSize(entry.width, entry.height));
        EXPECT_EQ(image.format(),
                  entry.format == PictureSet::Format::Rgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    }
}

TEST(PictureSetTest, AskingForAnUnknownPictureThrows)
{
    EXPECT_THROW(pictures().byName("shipMid3"), std::out_of_range);
}

// Mask black = sprite opaque and never pure black; mask white = sprite pure black.
TEST(PictureSetTest, EverySpriteAndItsMaskFollowTheMaskConvention)
{
    for (const PictureSet::Entry& entry : PictureSet::table()) {
        if (entry.mask.empty())
            continue;
        SCOPED_TRACE(std::string(entry.name));
        const QImage& sprite = pictures().byName(entry.name);
        const QImage& mask = pictures().byName(entry.mask);
        // The loops below read both pictures at the same coordinates, so unequal sizes must stop
        // the test here.
        ASSERT_EQ(sprite.size(), mask.size());
        int opaquePixels = 0;
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) {
                const QRgb m = mask.pixel(x, y);
                const QRgb s = sprite.pixel(x, y);
                // Any other mask colour would let the AND keep some bits of the background and mix
                // them into the sprite.
                ASSERT_TRUE(m == black || m == white) << "mask not black or white at " << x << ", " << y;
                if (m == white) {
                    ASSERT_EQ(s, black) << "sprite not black under a white mask at " << x << ", " << y;
                } else {
                    // A black pixel here would still draw correctly, but the sprite alone would no
                    // longer tell which of its pixels are opaque.
                    ASSERT_NE(s, black) << "opaque sprite pixel is pure black at " << x << ", " << y;
                }
                opaquePixels += m == black;
            }
        // A mask that is white all over passes the checks above, yet its sprite would never show.
        EXPECT_GT(opaquePixels, 0);
    }
}

TEST(PictureSetTest, MirroredAndTurnedMiddleSectionsAreTheSameArt)
{
    // Since shipMid2 is shipMid1 mirrored, equal masks also mean that the outline is symmetric
    // from left to right.
    EXPECT_EQ(picture("shipMid1Mask"), picture("shipMid2Mask"));
    EXPECT_EQ(picture("shipMid1DownMask"), picture("shipMid2DownMask"));

    struct Relation {
        const char* name;
        const char* from;
        QImage (*transform)(const QImage&);
    };
    // The numbers cross over because a clockwise turn sends left to top: shipMid1, second from the
    // left, becomes shipMid2Down, second from the top. The vertical ship is thus the horizontal
    // one turned as a whole.
    const Relation relations[] = {
        {"shipMid2", "shipMid1", mirrored},
        {"shipMid2Down", "shipMid1", turnedClockwise},
        {"shipMid1Down", "shipMid2", turnedClockwise},
    };
    for (const Relation& relation : relations) {
        SCOPED_TRACE(relation.name);
        EXPECT_EQ(picture(relation.name), relation.transform(picture(relation.from)));
        EXPECT_EQ(pictures().byName(std::string(relation.name) + "Mask"),
                  relation.transform(pictures().byName(std::string(relation.from) + "Mask")));
    }
}

// Four sections drawn into neighbouring cells over water: at every join the
// hull fills exactly the band's rows (columns for a vertical ship), so the
// sections read as one ship with straight sides.
TEST(PictureSetTest, FourSectionsJoinIntoOneUnbrokenHull)
{
    struct Ship {
        const char* sections[4];
        bool vertical;
        int bandFirst;
        int bandLast;
    };
    // The bands agree with that turn: row r goes to column 29 - r, so rows 2 to 26 become columns
    // 27 down to 3. Both hulls are 25 pixels wide.
    const Ship ships[] = {
        {{"shipLeftEnd", "shipMid1", "shipMid2", "shipRightEnd"}, false, 2, 26},
        {{"shipUpEnd", "shipMid2Down", "shipMid1Down", "shipDownEnd"}, true, 3, 27},
    };
    for (const Ship& ship : ships) {
        SCOPED_TRACE(ship.vertical ? "vertical" : "horizontal");
        QImage board = ship.vertical ? filled(30, 120, waterColour) : filled(120, 30, waterColour);
        for (int k = 0; k < 4; ++k) {
            const QPoint at = ship.vertical ? QPoint(0, 30 * k) : QPoint(30 * k, 0);
            maskedCopy(board, at, pictures().byName(std::string(ship.sections[k]) + "Mask"), picture(ship.sections[k]),
                       QRect(0, 0, 30, 30));
        }
        // These are the last line of one 30-pixel cell and the first of the next, for each of the
        // three joins.
        for (int along : {29, 30, 59, 60, 89, 90})
            for (int across = 0; across < 30; ++across) {
                const QRgb shown = ship.vertical ? board.pixel(across, along) : board.pixel(along, across);
                const bool inBand = across >= ship.bandFirst && across <= ship.bandLast;
                // Anything that differs from the water counts as hull, so a gap inside the band
                // and a stray pixel outside it both fail.
                EXPECT_EQ(shown != waterColour, inBand) << "at join " << along << ", " << across;
            }
    }
}

// The radar tick draws frame 0 and then frames 1 to 7 over it. Every frame must
// stay inside the scope's disc, and each must wipe the sweep it replaces.
TEST(PictureSetTest, RadarFramesInOrderShowOneSweepInsideTheDisc)
{
    const QImage& radar = picture("radar");
    const QImage& radarMask = picture("radarMask");
    // The disc is taken from the first frame's mask and used for all eight. A later frame that
    // reached beyond it would change the olive background and fail below.
    const auto insideDisc = [&](int x, int y) { return radarMask.pixel(x, y) == black; };
    // Never cleared between frames, so whatever a frame fails to cover remains visible to the
    // checks.
    QImage scope = filled(75, 75, olive);
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        maskedCopy(scope, QPoint(0, 0), radarMask, radar, QRect(75 * frame, 0, 75, 75));

        int brightest = 0;
        const auto brightness = [&](int x, int y) {
            const QRgb p = scope.pixel(x, y);
            return qRed(p) + qGreen(p) + qBlue(p);
        };
        // The brightest value must be known for the whole disc before any pixel can be judged
        // against it, hence two passes.
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 75; ++x) {
                if (!insideDisc(x, y)) {
                    ASSERT_EQ(scope.pixel(x, y), olive) << "outside the disc at " << x << ", " << y;
                } else {
                    brightest = std::max(brightest, brightness(x, y));
                }
            }
        // The sweep line is the brightest thing on the scope: all of its
        // brightest pixels lie on the frame's bearing, none on an old one.
        const double bearing = 45.0 * frame;
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 75; ++x) {
                // Measured from the middle of the pixel to the middle of the 75-pixel frame.
                const double dx = x + 0.5 - 37.5;
                const double dy = y + 0.5 - 37.5;
                // Close to the centre one pixel spans too wide an angle to give a useful bearing.
                // Elsewhere a pixel counts as bright from nine tenths of the maximum: with 600 as
                // the brightest, from 540.
                if (std::hypot(dx, dy) < 8.0 || !insideDisc(x, y) || brightness(x, y) < brightest * 9 / 10)
                    continue;
                // Swapping the arguments and negating dy gives a bearing clockwise from straight
                // up, as y grows downwards. A pixel directly to the right has dx > 0 and dy = 0,
                // which gives 90, the bearing of frame 2.
                const double pixelBearing = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
                // The remainder takes the short way round the circle. For frame 7, at 315 degrees,
                // a pixel at -44 differs by -359, which becomes 1.
                const double off = std::abs(std::remainder(pixelBearing - bearing, 360.0));
                // Bearings lie 45 degrees apart, so a limit of 20 cannot take the previous frame's
                // line for the current one.
                EXPECT_LT(off, 20.0) << "bright pixel away from the sweep at " << x << ", " << y;
            }
    }
}

// This picture carries its shape in its alpha channel, which must agree with the mask of the first
// radar frame.
TEST(PictureSetTest, RadarScopeIsOpaqueExactlyOnTheDisc)
{
    const QImage& scope = picture("radarScope");
    const QImage& radarMask = picture("radarMask");
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 75; ++x)
            ASSERT_EQ(qAlpha(scope.pixel(x, y)), radarMask.pixel(x, y) == black ? 255 : 0) << "at " << x << ", " << y;
}

TEST(PictureSetTest, PicturesWithTransparencyAreEitherOpaqueOrClear)
{
    for (const PictureSet::Entry& entry : PictureSet::table()) {
        if (entry.format != PictureSet::Format::Alpha)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        const QImage& image = pictures().byName(entry.name);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << "alpha " << alpha << " at " << x << ", " << y;
            }
    }
    // The loop above would also accept a clear pixel here, so this one is checked by itself.
    EXPECT_EQ(qAlpha(picture("gunSight").pixel(15, 15)), 255) << "the pointer's hot spot";
}

// Explosion frames are drawn over each other without clearing, so a frame that
// left out a pixel an earlier frame covered would leave the old fire showing.
TEST(PictureSetTest, EachExplosionFrameCoversEverythingBefore)
{
    const QImage& hitMask = picture("hitMask");
    // Comparing neighbours is enough: if each frame covers the one before, it covers all the
    // earlier ones too. Frames are 30 pixels wide but start 32 apart, so column 3 of frame 5 is at
    // x = 163 and is compared with x = 131 in frame 4.
    for (int frame = 1; frame < 19; ++frame)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (hitMask.pixel(32 * (frame - 1) + x, y) == black) {
                    ASSERT_EQ(hitMask.pixel(32 * frame + x, y), black) << "frame " << frame << " at " << x << ", " << y;
                }
}

TEST(PictureSetTest, FlamesFlareUpWideThenFlickerNarrower)
{
    const QImage& fireMask = picture("fireMask");
    for (int frame = 0; frame < 19; ++frame) {
        // Starting values for an empty frame: if no black pixel is found the width comes to -1 -
        // 30 + 1 = -30, which fails the lower bound.
        int left = 30;
        int right = -1;
        // These frames start 30 apart, without the gap of the explosion strip. The extra test
        // against the strip's width stops reads past its right edge.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30 && 30 * frame + x < fireMask.width(); ++x)
                if (fireMask.pixel(30 * frame + x, y) == black) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The extent over all rows, both ends included: columns 4 to 24 give 21. Gaps between the
        // flames count as part of it.
        const int width = right - left + 1;
        if (frame < 6) {
            EXPECT_GE(width, 21) << "frame " << frame;
            EXPECT_LE(width, 26) << "frame " << frame;
        } else {
            EXPECT_GE(width, 17) << "frame " << frame;
            EXPECT_LE(width, 21) << "frame " << frame;
        }
    }
}

} // namespace
