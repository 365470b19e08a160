/*
 * Checks the clock-seeded random source and the helper that turns its draws into integers below n.
 * Two tests give the source a clock that stands still, so that differing draws cannot come from
 * time passing. The last one scripts the draws, so that each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/Random.h"
#include "support/ScriptedRandom.h"

namespace {

std::uint64_t frozenClock()
{
    return 1234567;
}

} // namespace

TEST(ClockRandom, ReseedsWithinOneClockTickStillGiveNewDraws)
{
    platform::ClockRandom random(frozenClock);
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        random.reseed();
        seen.insert(random.next());
    }
    // A set drops duplicates, so one repeated draw would leave 999.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(ClockRandom, DrawsLieInTheHalfOpenUnitInterval)
{
    platform::ClockRandom random(frozenClock);
    for (int i = 0; i < 100000; ++i) {
        if (i % 3 == 0)
            random.reseed();
        const double r = random.next();
        ASSERT_GE(r, 0.0) << i;
        ASSERT_LT(r, 1.0) << i;
    }
}

TEST(ClockRandom, DrawBelowReachesEveryValueAndNoOther)
{
    platform::ClockRandom random;
    for (int n : {1, 2, 3, 10}) {
        std::vector<int> counts(static_cast<std::size_t>(n), 0);
        // With n at 10 each value is due about 200 times, so a count of zero is no bad luck.
        for (int i = 0; i < 2000; ++i) {
            const int value = platform::drawBelow(random, n);
            ASSERT_GE(value, 0) << "n " << n;
            ASSERT_LT(value, n) << "n " << n;
            ++counts[static_cast<std::size_t>(value)];
        }
        for (int value = 0; value < n; ++value)
            EXPECT_GT(counts[static_cast<std::size_t>(value)], 0) << value << " of " << n;
    }
}

TEST(DrawBelow, ReseedsThenTakesTheIntegerPartOfNTimesTheDraw)
{
    struct Case {
        double draw;
        int n;
        int expected;
    };
    // 0.0999 of 10 is 0.999 and is cut to 0, while 0.1 gives 1. The largest double below 1 must
    // still give 9, never 10.
    const Case cases[] = {
        {0.0, 10, 0}, {0.0999, 10, 0}, {0.1, 10, 1}, {0.95, 10, 9}, {std::nextafter(1.0, 0.0), 10, 9},
        {0.4999, 2, 0}, {0.5, 2, 1},   {0.7, 3, 2},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedRandom random({c.draw});
        EXPECT_EQ(platform::drawBelow(random, c.n), c.expected) << c.draw << " of " << c.n;
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.drawsTaken(), 1u);
    }
}
