/*
 * Covers the rules for putting a ship down: which cells surround it, whether they are free, and
 * whether the ship stays on the board. neighbourhood gives the box of cells that isClearOfShips
 * expects to be empty, and canPlaceShip adds the check against the board's edges. The grids used
 * are either empty or hold one occupied cell, so a wrong answer points to a single rule.
 */
#include <gtest/gtest.h>

#include "PutShip.h"
#include "model/Rules.h"

using model::isClearOfShips;
using model::canPlaceShip;
using model::Grid;
using model::kGridSize;
using model::kHorizontal;
using model::kVertical;
using testing_support::ShipAt;

TEST(PlacementRules, NeighbourhoodIsTheShipWithAMarginCutToTheBoard)
{
    struct Case {
        ShipAt ship;
        model::CellBox expected;
    };
    // A horizontal ship of length 3 at (2, 4) covers columns 2 to 4, so its box is columns 1 to 5
    // and rows 3 to 5. With length 4 at (8, 3) it would run to column 11, and the box is cut at
    // column 9.
    const Case cases[] = {
        {{2, 4, kHorizontal, 3}, {1, 5, 3, 5}},
        {{6, 2, kHorizontal, 4}, {5, 9, 1, 3}},
        {{8, 3, kHorizontal, 4}, {7, 9, 2, 4}},
        {{0, 0, kVertical, 2}, {0, 1, 0, 2}},
        {{9, 7, kVertical, 3}, {8, 9, 6, 9}},
        {{0, 9, kHorizontal, 1}, {0, 1, 8, 9}},
    };
    for (const Case& c : cases) {
        const model::CellBox box = model::neighbourhood(c.ship.x, c.ship.y, c.ship.dir, c.ship.length);
        EXPECT_EQ(box.firstX, c.expected.firstX) << c.ship.x << "," << c.ship.y;
        EXPECT_EQ(box.lastX, c.expected.lastX) << c.ship.x << "," << c.ship.y;
        EXPECT_EQ(box.firstY, c.expected.firstY) << c.ship.x << "," << c.ship.y;
        EXPECT_EQ(box.lastY, c.expected.lastY) << c.ship.x << "," << c.ship.y;
    }
}

TEST(PlacementRules, AnEmptyGridAcceptsEveryHeadDirectionAndLength)
{
    // Fitting on the board is not this check's business: a horizontal
    // battleship with its head at (8, 3) passes too.
    const Grid grid;
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
            for (std::int16_t dir : {kHorizontal, kVertical})
                for (int length = 1; length <= 4; ++length)
                    EXPECT_TRUE(isClearOfShips(grid, x, y, dir, length))
                        << x << "," << y << " dir " << dir << " length " << length;
}

TEST(PlacementRules, AnyShipCellInTheNeighbourhoodRejectsEvenAtACorner)
{
    // For each ship, a single occupied cell anywhere on the board rejects it
    // exactly when that cell lies in the box (columns first..last, rows first..last).
    struct Case {
        ShipAt ship;
        int firstX, lastX, firstY, lastY;
    };
    const Case cases[] = {
        {{0, 0, kHorizontal, 1}, 0, 1, 0, 1},
        {{2, 4, kHorizontal, 3}, 1, 5, 3, 5},
        {{7, 6, kVertical, 4}, 6, 8, 5, 9},
        {{9, 0, kVertical, 2}, 8, 9, 0, 2},
    };
    for (const Case& c : cases)
        for (int x = 0; x < kGridSize; ++x)
            for (int y = 0; y < kGridSize; ++y) {
                // A fresh grid for each of the 100 positions keeps one occupied cell at a time, so
                // both a missed neighbour and a cell wrongly counted show up.
                Grid grid;
                grid.set(x, y, 1);
                const bool inBox = x >= c.firstX && x <= c.lastX && y >= c.firstY && y <= c.lastY;
                EXPECT_EQ(isClearOfShips(grid, c.ship.x, c.ship.y, c.ship.dir, c.ship.length), !inBox)
                    << "ship at " << c.ship.x << "," << c.ship.y << ", ship cell at " << x << "," << y;
                // These four ships fit on the board, so the stricter check must give the same
                // answer as isClearOfShips.
                EXPECT_EQ(canPlaceShip(grid, c.ship.x, c.ship.y, c.ship.dir, c.ship.length), !inBox)
                    << "ship at " << c.ship.x << "," << c.ship.y << ", ship cell at " << x << "," << y;
            }
}

TEST(PlacementRules, TheComputersCheckAlsoKeepsTheShipOnTheBoard)
{
    struct Case {
        ShipAt ship;
        bool expected;
    };
    // A ship fits when its head coordinate along its direction plus its length is at most 10: 8 +
    // 2 passes, 9 + 2 does not. A ship of length 1 fits even at (9, 9).
    const Case cases[] = {
        {{9, 0, kHorizontal, 2}, false},
        {{8, 0, kHorizontal, 2}, true},
        {{6, 5, kHorizontal, 4}, true},
        {{7, 5, kHorizontal, 4}, false},
        {{0, 9, kHorizontal, 4}, true},
        {{0, 9, kVertical, 2}, false},
        {{3, 7, kVertical, 3}, true},
        {{3, 8, kVertical, 3}, false},
        {{9, 9, kVertical, 1}, true},
        {{9, 9, kHorizontal, 1}, true},
    };
    const Grid grid;
    for (const Case& c : cases)
        EXPECT_EQ(canPlaceShip(grid, c.ship.x, c.ship.y, c.ship.dir, c.ship.length), c.expected)
            << c.ship.x << "," << c.ship.y << " dir " << c.ship.dir << " length " << c.ship.length;
}
