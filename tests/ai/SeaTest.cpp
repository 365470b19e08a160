/*
 * Shots with known outcomes are recorded on a Sea, and the tests check which cells it then writes
 * off, which ships it counts as afloat and what length it reports for a sinking.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/Sea.h"

using ai::Sea;
using model::ShotOutcome;

namespace {

// The sea as rows, top row first: . unknown, ~ water, X hit, # sunk.
std::string picture(const Sea& sea)
{
    // The mark's numeric value indexes the four characters, so this relies on the enumerators
    // running from 0 in the order unknown, water, hit, sunk.
    std::string text;
    for (int y = 0; y < sea.size(); ++y) {
        for (int x = 0; x < sea.size(); ++x)
            text += ".~X#"[static_cast<int>(sea.at({x, y}))];
        text += '\n';
    }
    return text;
}

TEST(Sea, AHitWritesOffItsCornersAndASinkingTheShipsSurroundings)
{
    // Fleet counts are indexed by ship length: one single and one ship of two here.
    Sea sea(6, {0, 1, 1, 0, 0});
    sea.record({2, 2}, ShotOutcome::Wound);
    EXPECT_EQ(picture(sea), "......\n"
                            ".~.~..\n"
                            "..X...\n"
                            ".~.~..\n"
                            "......\n"
                            "......\n");
    EXPECT_EQ(sea.unsunkHits(), 1);
    sea.record({3, 2}, ShotOutcome::Miss);
    sea.record({2, 3}, ShotOutcome::Dead);
    EXPECT_EQ(picture(sea), "......\n"
                            ".~~~..\n"
                            ".~#~..\n"
                            ".~#~..\n"
                            ".~~~..\n"
                            "......\n");
    EXPECT_EQ(sea.unsunkHits(), 0);
    EXPECT_EQ(sea.afloat(), (ai::ShipCounts{0, 1, 0, 0, 0}));
    EXPECT_FALSE(sea.fleetSunk());
    EXPECT_EQ(sea.record({5, 5}, ShotOutcome::FleetSunk), 1);
    EXPECT_TRUE(sea.fleetSunk());
    // The sunk two and its surroundings close a block of 3 by 4 cells; the single in the corner
    // closes itself and three neighbours.
    EXPECT_EQ(sea.openCells(), 36 - 12 - 4);
}

TEST(Sea, WithoutInferenceOnlyASinkingWritesOff)
{
    Sea sea(Sea::Inference::SunkShipsOnly);
    sea.record({4, 4}, ShotOutcome::Wound);
    // (3,3) is a corner of the hit and would already be water with inference on.
    EXPECT_TRUE(sea.isOpen({3, 3}));
    EXPECT_EQ(sea.record({5, 4}, ShotOutcome::Dead), 2);
    for (int x = 3; x <= 6; ++x)
        for (int y = 3; y <= 5; ++y)
            EXPECT_FALSE(sea.isOpen({x, y})) << x << "," << y;
    EXPECT_EQ(sea.afloat(), (ai::ShipCounts{0, 4, 2, 2, 1}));
}

} // namespace
