/*
 * Checks pixel by pixel what the masked and the plain copy write into a target image. Most tests
 * build images of one solid colour, copy between them, and compare single pixels or the whole
 * target with values worked out by hand. Besides the bit arithmetic, they cover source and target
 * rectangles that run over an image's edge or lie wholly outside it, and the rectangle each copy
 * returns.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "platform/Blit.h"

namespace {

// RGB32 pixels read back with alpha 0xFF, which is why the colours compared with pixel() in these
// tests begin with FF.
QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

constexpr QRgb kWater = 0xFFA7CBE9;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace

TEST(MaskedCopy, AndsTheMaskThenOrsTheSpriteBitByBit)
{
    // Hand-computed: mask bits clear the target, sprite bits are then set.
    struct Case {
        QRgb target, mask, sprite, expected;
    };
    // The third case, by channel: 0F0F0F AND F0F0FF leaves 00000F, and OR 010203 makes 01020F. A
    // copy that only chose between target and sprite would pass the first two cases but not this
    // one.
    const Case cases[] = {
        {kWater, kWhite, kBlack, kWater},           // transparent pixel: target stays
        {kWater, kBlack, 0xFF808080, 0xFF808080},   // opaque pixel: exactly the sprite
        {0xFF0F0F0F, 0xFFF0F0FF, 0xFF010203, 0xFF01020F}, // raw bit patterns
    };
    for (const Case& c : cases) {
        QImage target = filled(1, 1, c.target);
        platform::maskedCopy(target, 0, 0, 1, 1, filled(1, 1, c.mask), filled(1, 1, c.sprite), 0, 0);
        EXPECT_EQ(target.pixel(0, 0), c.expected) << std::hex << c.target << " " << c.mask << " " << c.sprite;
    }
}

TEST(MaskedCopy, AllWhiteMaskLeavesTargetExactlyAsItWas)
{
    QImage target = filled(30, 30, kWater);
    // One odd pixel makes the target uneven, so a copy that repainted it in plain water colour
    // would be noticed.
    target.setPixel(3, 4, 0xFF123456);
    const QImage before = target;
    platform::maskedCopy(target, 0, 0, 30, 30, filled(30, 30, kWhite), filled(30, 30, kBlack), 0, 0);
    EXPECT_EQ(target, before);
}

TEST(Copies, SourceRunningPastTheStripCopiesOnlyWhatLiesInside)
{
    // A 569-pixel strip of 30-pixel frames: the last frame is 29 pixels wide.
    QImage strip = filled(569, 30, 0xFFFF0000);
    QImage mask = filled(569, 30, kBlack);
    QImage target = filled(30, 30, kWater);
    // Frame 18 starts at column 540, and 569 - 540 leaves 29 columns, so target columns 0 to 28
    // are written and column 29 is not.
    platform::maskedCopy(target, 0, 0, 30, 30, mask, strip, 30 * 18, 0);
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(target.pixel(28, y), 0xFFFF0000u);
        EXPECT_EQ(target.pixel(29, y), kWater) << "the 30th column keeps the target";
    }

    QImage plain = filled(30, 30, kWater);
    platform::plainCopy(plain, 0, 0, 30, 30, strip, 30 * 18, 0);
    EXPECT_EQ(plain.pixel(28, 0), 0xFFFF0000u);
    EXPECT_EQ(plain.pixel(29, 0), kWater);
}

TEST(Copies, SourceWhollyOutsideCopiesNothing)
{
    const QImage radar = filled(600, 75, 0xFF00FF00);
    const QImage radarMask = filled(600, 75, kBlack);
    QImage target = filled(75, 75, kWater);
    const QImage before = target;
    // The strip holds 600 / 75 = 8 frames, numbered 0 to 7. Frame 8 starts at column 600, the
    // first one outside.
    for (int frame = 8; frame <= 18; ++frame) {
        EXPECT_TRUE(platform::maskedCopy(target, 0, 0, 75, 75, radarMask, radar, 75 * frame, 0).isEmpty());
        EXPECT_TRUE(platform::plainCopy(target, 0, 0, 75, 75, radar, 75 * frame, 0).isEmpty());
    }
    EXPECT_EQ(target, before);
}

// Each copy returns the rectangle it wrote: a surface repaints exactly that.
TEST(Copies, TargetRectangleIsClippedAtEveryEdgeAndReturnedAsWritten)
{
    const QImage source = filled(30, 30, 0xFF112233);
    const QImage mask = filled(30, 30, kBlack);
    struct Case {
        QPoint at;
        QRect written;
    };
    // At -10 the first ten columns or rows fall off and 20 remain; at 290 only 10 fit before the
    // edge at 300. At 300 nothing fits, and the result must equal QRect() itself, not just be
    // empty.
    const Case cases[] = {
        {{120, 150}, QRect(120, 150, 30, 30)}, {{-10, 0}, QRect(0, 0, 20, 30)},  {{0, -10}, QRect(0, 0, 30, 20)},
        {{290, 0}, QRect(290, 0, 10, 30)},     {{0, 290}, QRect(0, 290, 30, 10)}, {{300, 0}, QRect()},
    };
    for (const Case& c : cases) {
        for (const bool masked : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y() << (masked ? " masked" : " plain"));
            QImage target = filled(300, 300, kWater);
            const QRect written = masked ? platform::maskedCopy(target, c.at.x(), c.at.y(), 30, 30, mask, source, 0, 0)
                                         : platform::plainCopy(target, c.at.x(), c.at.y(), 30, 30, source, 0, 0);
            EXPECT_EQ(written, c.written);
            // Grows into the bounding box of all pixels that took the source colour, found without
            // relying on the returned rectangle. It stays QRect() when nothing was copied.
            QRect copied;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 300; ++x)
                    if (target.pixel(x, y) == 0xFF112233)
                        copied |= QRect(x, y, 1, 1);
            EXPECT_EQ(copied, c.written);
        }
    }
}

TEST(PlainCopy, ReplacesTheRectangleFromTheSourcePosition)
{
    QImage source(4, 1, QImage::Format_RGB32);
    // Each source pixel carries its own column number, so the target shows where its pixels came
    // from: columns 2 and 3 must land in 1 and 2.
    for (int x = 0; x < 4; ++x)
        source.setPixel(x, 0, 0xFF000000 | x);
    QImage target = filled(3, 1, kWater);
    platform::plainCopy(target, 1, 0, 2, 1, source, 2, 0);
    EXPECT_EQ(target.pixel(0, 0), kWater);
    EXPECT_EQ(target.pixel(1, 0), 0xFF000002u);
    EXPECT_EQ(target.pixel(2, 0), 0xFF000003u);
}
