/*
 * Exercises a fleet's numbered slots: which numbers are accepted, how empty slots affect the
 * questions about the whole fleet, and which slot answers when a head is looked up. Each test
 * builds its own fleets. A slot is empty until place is called on it, and release empties it
 * again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/Fleet.h"

using model::Fleet;
using model::kHorizontal;

namespace {

// Gives each slot a ship of length 1 in row 0, slot n at column n - 1, so heads differ and one
// cripple sinks a ship.
void fill(Fleet& fleet)
{
    for (int n = 1; n <= Fleet::kSlots; ++n)
        fleet.place(n).setValues(static_cast<std::int16_t>(n - 1), 0, 1, kHorizontal);
}

} // namespace

TEST(Fleet, SlotsAreNumberedOneToTen)
{
    Fleet fleet;
    for (int n : {0, 11, -1}) {
        EXPECT_THROW(fleet.slot(n), std::out_of_range) << n;
        EXPECT_THROW(fleet.place(n), std::out_of_range) << n;
        EXPECT_THROW(fleet.release(n), std::out_of_range) << n;
    }
    model::Ship& first = fleet.place(1);
    model::Ship& last = fleet.place(10);
    EXPECT_EQ(fleet.slot(1), &first);
    EXPECT_EQ(fleet.slot(10), &last);
    EXPECT_EQ(fleet.slot(5), nullptr);

    fleet.release(1);
    EXPECT_EQ(fleet.slot(1), nullptr);
    EXPECT_EQ(fleet.slot(10), &last);
}

TEST(Fleet, AllSetOnlyWhenNoSlotIsEmpty)
{
    for (int empty = 1; empty <= Fleet::kSlots; ++empty) {
        Fleet fleet;
        fill(fleet);
        fleet.release(empty);
        EXPECT_FALSE(fleet.allSet()) << "slot " << empty << " empty";
    }
    Fleet full;
    fill(full);
    EXPECT_TRUE(full.allSet());
}

TEST(Fleet, AllDeadWhenEveryShipPresentIsSunk)
{
    Fleet fleet;
    fill(fleet);
    for (int n = 1; n <= Fleet::kSlots; ++n) {
        // Asked before each sinking, so the last pass has nine ships sunk and one afloat and must
        // still answer false.
        EXPECT_FALSE(fleet.allDead()) << n - 1 << " sunk";
        fleet.slot(n)->cripple();
    }
    EXPECT_TRUE(fleet.allDead());

    fleet.release(4);
    EXPECT_TRUE(fleet.allDead()) << "an empty slot is skipped";
}

TEST(Fleet, ShipWithHeadTakesTheFirstSlotInOrder)
{
    Fleet fleet;
    fleet.place(3).setValues(4, 5, 2, kHorizontal);
    fleet.place(7).setValues(4, 5, 1, kHorizontal); // a second record on the same head
    fleet.place(9).setValues(5, 4, 1, kHorizontal);

    EXPECT_EQ(fleet.slotWithHead({4, 5}), 3);
    EXPECT_EQ(fleet.shipWithHead({4, 5}), fleet.slot(3));
    EXPECT_EQ(fleet.slotWithHead({5, 4}), 9);
    EXPECT_EQ(fleet.slotWithHead({0, 0}), 0);
    EXPECT_EQ(fleet.shipWithHead({0, 0}), nullptr);
}
