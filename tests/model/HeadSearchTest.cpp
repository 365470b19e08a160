/*
 * Checks that headSearch leads from a cell of a ship to the ship's head, given just the grid and
 * the starting cell. The fixture lays out its ships through putShip, which fills both grid and
 * fleet, and the tests compare the search with the heads in the fleet's records. The last test
 * writes a grid by hand instead.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "ModelPrinters.h"
#include "PutShip.h"
#include "model/Rules.h"

using model::Cell;
using model::kHorizontal;
using model::kVertical;
using testing_support::ShipAt;

namespace {

// Ships along every edge, and two in row 4 with one water cell between them.
constexpr ShipAt kShips[] = {
    {0, 0, kHorizontal, 4}, {0, 2, kVertical, 3}, {2, 4, kHorizontal, 2}, {5, 4, kHorizontal, 3},
    {9, 6, kVertical, 4},   {3, 9, kHorizontal, 3}, {9, 0, kVertical, 1},
};

class HeadSearch : public ::testing::Test {
protected:
    // Slot n holds kShips[n - 1]. Slots 8 to 10 stay empty, so loops must stop at the table's
    // size, not at kSlots.
    HeadSearch()
    {
        int slot = 1;
        for (const ShipAt& ship : kShips)
            testing_support::putShip(grid, fleet, slot++, ship.x, ship.y, ship.length, ship.dir);
    }

    void expectEveryCellLeadsToItsHead()
    {
        for (int n = 1; n <= static_cast<int>(std::size(kShips)); ++n) {
            const model::Ship& ship = *fleet.slot(n);
            for (const Cell& cell : ship.cells())
                EXPECT_EQ(model::headSearch(grid, cell.x, cell.y), (Cell{ship.headX, ship.headY}))
                    << "from (" << cell.x << ", " << cell.y << ") value " << grid.at(cell.x, cell.y);
        }
    }

    model::Grid grid;
    model::Fleet fleet;
};

} // namespace

TEST_F(HeadSearch, FindsTheHeadFromEveryIntactCell)
{
    expectEveryCellLeadsToItsHead();
}

TEST_F(HeadSearch, WalksOverHitCellsAsOverIntactOnes)
{
    // Hit every other cell, so runs mix hit and intact values.
    bool hit = false;
    for (int n = 1; n <= static_cast<int>(std::size(kShips)); ++n)
        for (const Cell& cell : fleet.slot(n)->cells()) {
            // The flag carries over between ships: the first becomes 4, 8, 4, 8, the second 3, 7,
            // 3, and the third starts with a hit.
            if (hit)
                grid.set(cell.x, cell.y, static_cast<std::int16_t>(grid.at(cell.x, cell.y) + 4));
            hit = !hit;
        }
    expectEveryCellLeadsToItsHead();
}

TEST_F(HeadSearch, StartingOffTheBoardThrows)
{
    EXPECT_THROW(model::headSearch(grid, 10, 0), std::out_of_range);
    EXPECT_THROW(model::headSearch(grid, 0, -1), std::out_of_range);
}

TEST(HeadSearchRule, WalksUpTheColumnItStartedFromNotTheHeadColumn)
{
    // Touching cells never occur in play; here they tell the two columns apart.
    model::Grid grid;
    for (int x = 2; x <= 4; ++x)
        grid.set(x, 5, 3);
    grid.set(2, 4, 1);
    // Column 4 has nothing above (4, 5), so that search ends at (2, 5) although (2, 4) is
    // occupied.
    EXPECT_EQ(model::headSearch(grid, 4, 5), (Cell{2, 5}));
    EXPECT_EQ(model::headSearch(grid, 2, 5), (Cell{2, 4}));
}
