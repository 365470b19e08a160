/*
 * Follows shots through applyShot, which updates the grid cell and the hit ship's record together
 * and reports the outcome with the ship concerned. The fixture places ships of lengths 3, 1 and 2
 * in slots 1 to 3, so six hits on different ship cells sink the whole fleet.
 */
#include <gtest/gtest.h>

#include "PutShip.h"
#include "model/Shot.h"

using model::applyShot;
using model::kHorizontal;
using model::kVertical;
using model::ShotOutcome;

namespace {

const char* nameOf(ShotOutcome outcome)
{
    switch (outcome) {
    case ShotOutcome::Miss: return "Miss";
    case ShotOutcome::Wound: return "Wound";
    case ShotOutcome::Dead: return "Dead";
    case ShotOutcome::FleetSunk: return "FleetSunk";
    }
    // Reached just by a value that is none of the four enumerators.
    return "?";
}

class ApplyShot : public ::testing::Test {
protected:
    ApplyShot()
    {
        testing_support::putShip(grid, fleet, 1, 2, 5, 3, kHorizontal);
        testing_support::putShip(grid, fleet, 2, 8, 8, 1, kVertical);
        testing_support::putShip(grid, fleet, 3, 0, 0, 2, kVertical);
    }

    model::Grid grid;
    model::Fleet fleet;
};

} // namespace

TEST_F(ApplyShot, AHitAddsFourAndASecondShotThereIsAMiss)
{
    const model::ShotReport first = applyShot(grid, fleet, 3, 5);
    EXPECT_EQ(first.outcome, ShotOutcome::Wound);
    EXPECT_EQ(first.ship, fleet.slot(1));
    EXPECT_EQ(grid.at(3, 5), 7);

    const model::ShotReport again = applyShot(grid, fleet, 3, 5);
    EXPECT_EQ(again.outcome, ShotOutcome::Miss);
    EXPECT_EQ(again.ship, nullptr);
    EXPECT_EQ(grid.at(3, 5), 7);
    // This direct call is the second counted hit on a ship of length 3, so it answers false; a
    // third would sink it.
    EXPECT_FALSE(fleet.slot(1)->cripple()) << "the repeated shot must not count as a second hit";
}

TEST_F(ApplyShot, WaterIsAMissThatChangesNothing)
{
    const model::ShotReport report = applyShot(grid, fleet, 5, 5);
    EXPECT_EQ(report.outcome, ShotOutcome::Miss);
    EXPECT_EQ(report.ship, nullptr);
    EXPECT_EQ(grid.at(5, 5), 0);
    EXPECT_FALSE(fleet.slot(1)->isDead());
}

TEST_F(ApplyShot, ReportsWoundDeadAndFleetSunkForTheShipHit)
{
    struct Step {
        int x, y;
        ShotOutcome outcome;
        int slot;
    };
    // The hit cell need not be the head: the head search finds the ship either way.
    const Step steps[] = {
        {4, 5, ShotOutcome::Wound, 1}, {0, 1, ShotOutcome::Wound, 3}, {2, 5, ShotOutcome::Wound, 1},
        {3, 5, ShotOutcome::Dead, 1},  {8, 8, ShotOutcome::Dead, 2},  {0, 0, ShotOutcome::FleetSunk, 3},
    };
    // The steps share one fleet, so their order matters: the third hit on ship 1 sinks it, and the
    // second on ship 3 comes last and finishes the fleet.
    for (const Step& step : steps) {
        const model::ShotReport report = applyShot(grid, fleet, step.x, step.y);
        EXPECT_EQ(nameOf(report.outcome), nameOf(step.outcome)) << step.x << "," << step.y;
        EXPECT_EQ(report.ship, fleet.slot(step.slot)) << step.x << "," << step.y;
    }
}

TEST_F(ApplyShot, AHitWithNoRecordAtItsHeadIsAWoundOfNoShip)
{
    // Releasing the slot leaves the grid's 1 in place, so the shot still hits and raises it to 5.
    fleet.release(2);
    const model::ShotReport report = applyShot(grid, fleet, 8, 8);
    EXPECT_EQ(report.outcome, ShotOutcome::Wound);
    EXPECT_EQ(report.ship, nullptr);
    EXPECT_EQ(grid.at(8, 8), 5);
}
