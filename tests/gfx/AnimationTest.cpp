/*
 * Checks the fire, radar and shot animations tick by tick against pictures composed in the tests
 * with the same maskedCopy. A Surface has two pictures that matter here: image(), which is drawn
 * on, and shown(), which follows only at a refresh. Many checks turn on which of the two holds a
 * change. Frames are counted by ticks alone, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include "gfx/FireSpots.h"
#include "gfx/ShipDrawing.h"
#include "gfx/ShotAnimations.h"
#include "platform/Blit.h"
#include "platform/Surface.h"
#include "support/QtPrinters.h"

namespace {

const gfx::PictureSet& pictures()
{
    return gfx::PictureSet::shared();
}

class Burning : public ::testing::Test {
protected:
    Burning()
    {
        // Filling changes only image(); the refresh after it brings the water to shown(), so both
        // start out equal.
        gfx::fillBoard(field.image(), pictures().water);
        field.refresh();
    }

    // The sprite holds pointers into the shared picture set rather than copies, so that set must
    // outlive the fire spots.
    gfx::Sprite section() const { return {&pictures().shipMid1, &pictures().shipMid1Mask}; }
    QImage cell(const QImage& image, int x, int y) const { return image.copy(30 * x, 30 * y, 30, 30); }

    // The cell as the tick should leave it: flames of `frame` over what was there.
    QImage flamesOver(const QImage& before, int frame) const
    {
        QImage expected = before.copy();
        // Frames lie side by side in the strip, 30 pixels apart: frame 2 is read from x = 60.
        platform::maskedCopy(expected, 0, 0, 30, 30, pictures().fireMask, pictures().fire, 30 * frame, 0);
        return expected;
    }

    platform::Surface field{QSize(300, 300), Qt::white};
    gfx::FireSpots spots;
};

} // namespace

TEST_F(Burning, FlameFramesRunZeroToEighteenThenAgainWithTheSectionRestoredOffScreen)
{
    spots.take(4, 5, 2, section());
    EXPECT_EQ(spots.nextFireSpot, 2);
    // Twenty ticks cover all nineteen frames, 0 to 18, and one more to see frame 0 come round
    // again.
    for (int tick = 0; tick < 20; ++tick) {
        // Taken anew on each tick, because image() keeps the section redrawn over the last flames
        // and the next frame is drawn on top of that.
        const QImage before = cell(field.image(), 4, 5);
        ASSERT_TRUE(spots.tick(field, pictures()));
        const int frame = tick % 19;
        EXPECT_EQ(cell(field.shown(), 4, 5), flamesOver(before, frame)) << "tick " << tick;
        QImage restored = flamesOver(before, frame);
        platform::maskedCopy(restored, 0, 0, 30, 30, pictures().shipMid1Mask, pictures().shipMid1, 0, 0);
        EXPECT_EQ(cell(field.image(), 4, 5), restored) << "the section is drawn again, not yet shown";
    }
}

TEST_F(Burning, ATickDrawsOnlyTheEntriesInUse)
{
    for (int x = 0; x < 3; ++x)
        spots.take(x, 0, 1, section());
    const QImage before = field.image().copy();
    ASSERT_TRUE(spots.tick(field, pictures()));
    for (int x = 0; x < 3; ++x)
        EXPECT_NE(cell(field.shown(), x, 0), cell(before, x, 0));
    // The three fires cover x from 0 to 89 in the top row, so everything from x = 90 rightwards
    // must stay as it was.
    EXPECT_EQ(field.image().copy(90, 0, 210, 300), before.copy(90, 0, 210, 300));
    EXPECT_EQ(spots.entry(4).burning, 0);
}

TEST_F(Burning, AllTwentyBurningStopsWithoutRefreshOrSections)
{
    for (int n = 0; n < 20; ++n)
        spots.take(n % 10, n / 10, 3, section());
    // The counter names the next free entry and starts at 1, so twenty fires leave it at 21.
    EXPECT_EQ(spots.nextFireSpot, 21);
    EXPECT_FALSE(spots.take(5, 5, 1, section())) << "a twenty-first is refused";
    EXPECT_EQ(spots.nextFireSpot, 21);

    const QImage shownBefore = field.shown();
    EXPECT_FALSE(spots.tick(field, pictures()));
    EXPECT_EQ(field.shown(), shownBefore) << "no refresh";
    // Fire 13 lies at (3, 1). Taking a spot draws nothing, so the cell was still plain water, and
    // the flames reach image() without reaching shown().
    EXPECT_EQ(cell(field.image(), 3, 1), flamesOver(cell(shownBefore, 3, 1), 0)) << "flames drawn, no section";
}

TEST(Radar, SweepsThroughEightFramesThenRestsElevenTicks)
{
    const gfx::PictureSet& p = pictures();
    platform::Surface radar(QSize(75, 75), QColor(192, 192, 0));
    gfx::RadarSweep sweep; // starts at frame 1, as after start-up
    std::vector<bool> changed;
    // Two full rounds of 19 ticks, so the second shows that the sweep repeats.
    for (int tick = 0; tick < 2 * 19; ++tick) {
        const QImage before = radar.image().copy();
        // Read before the tick, which moves the counter on to the next frame.
        const int frame = sweep.radarFrame;
        sweep.tick(radar, p);
        QImage expected = before.copy();
        // For frames 8 to 18 the source starts at x = 600 or beyond, and the copy must leave the
        // scope unchanged; those are the resting ticks.
        platform::maskedCopy(expected, 0, 0, 75, 75, p.radarMask, p.radar, 75 * frame, 0);
        EXPECT_EQ(radar.shown(), expected) << "frame " << frame;
        changed.push_back(radar.image() != before);
    }
    // Ticks 0..6 draw frames 1..7, then 8..18 rest, then frame 0 redraws the scope.
    for (int tick = 0; tick < 7; ++tick)
        EXPECT_TRUE(changed[tick]) << tick;
    for (int tick = 7; tick < 18; ++tick)
        EXPECT_FALSE(changed[tick]) << tick;
    // 38 ticks are two whole rounds, so the counter is back at its starting frame.
    EXPECT_EQ(sweep.radarFrame, 1);
}

// The user fired again while the previous shot's explosion still ran: each plays
// out on its own cell, frame by frame, and ends there.
TEST(ShotAnimations, OverlappingShotsEachKeepTheirOwnCellAndFrame)
{
    platform::Surface board{QSize(300, 300), Qt::white};
    gfx::fillBoard(board.image(), pictures().water);
    gfx::ShotAnimations animations;
    const auto cellOf = [&](int x, int y) { return board.shown().copy(30 * x, 30 * y, 30, 30); };
    const auto explosionFrame = [&](int frame) {
        QImage expected = pictures().water.copy();
        // Explosion frames are 32 pixels apart in their strip though only 30 are drawn, unlike the
        // flames, which are spaced 30 apart.
        platform::maskedCopy(expected, 0, 0, 30, 30, pictures().hitMask, pictures().hit, 32 * frame, 0);
        return expected;
    };

    animations.explode(1, 1, false);
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_TRUE(animations.tickExplosions(board, pictures()).empty());
    animations.explode(8, 8, true);
    animations.splash(4, 4);
    // The first explosion draws over its own earlier frames, so compare one frame on water.
    EXPECT_TRUE(animations.tickSplashes(board, pictures()).empty());
    EXPECT_EQ(cellOf(4, 4), pictures().waterAnim.copy(0, 0, 30, 30));
    EXPECT_TRUE(animations.tickExplosions(board, pictures()).empty());
    EXPECT_EQ(cellOf(8, 8), explosionFrame(0)) << "the new shot starts at its first frame";

    std::vector<gfx::ShotAnimation> ended;
    // The first explosion has had six ticks, so these thirteen bring it to nineteen and it ends on
    // the last. The second had one and reaches 14.
    for (int tick = 6; tick < 19; ++tick)
        for (const auto& explosion : animations.tickExplosions(board, pictures()))
            ended.push_back(explosion);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(std::pair(ended[0].x, ended[0].y), std::pair(1, 1));
    EXPECT_FALSE(ended[0].sinks);
    EXPECT_EQ(cellOf(1, 1), pictures().shipDead);
    ASSERT_EQ(animations.explosions().size(), 1u);
    EXPECT_EQ(animations.explosions()[0].frame, 14) << "the second keeps its own count";

    // With the tick above this makes four, the whole length of a splash, after which the miss
    // marker stays on the cell.
    for (int tick = 0; tick < 3; ++tick)
        animations.tickSplashes(board, pictures());
    EXPECT_EQ(cellOf(4, 4), pictures().waterMiss);
    EXPECT_TRUE(animations.splashes().empty());
    for (int tick = 14; tick < 18; ++tick)
        EXPECT_TRUE(animations.tickExplosions(board, pictures()).empty());
    // Four ticks from 14 reach 18, so this is the second explosion's nineteenth and last. The
    // ended entry carries the sinks flag that was given to explode().
    const auto last = animations.tickExplosions(board, pictures());
    ASSERT_EQ(last.size(), 1u);
    EXPECT_TRUE(last[0].sinks);
    EXPECT_EQ(cellOf(8, 8), pictures().shipDead);
    EXPECT_EQ(cellOf(1, 1), pictures().shipDead);
}
