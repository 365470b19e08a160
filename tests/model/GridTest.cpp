/*
 * Pins down how a grid stores its cells: a new one is all zero, x and y are not interchangeable,
 * and access off the board throws without changing a cell.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/Grid.h"

using model::Grid;
using model::kGridSize;

namespace {

int nonzeroCells(const Grid& grid)
{
    int count = 0;
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
            count += grid.at(x, y) != 0;
    return count;
}

} // namespace

TEST(Grid, StartsAsWaterAndKeepsColumnAndRowApart)
{
    Grid grid;
    EXPECT_EQ(nonzeroCells(grid), 0);

    // Reading (7, 2) as 0 after setting (2, 7) catches swapped coordinates; (9, 9) covers the far
    // corner.
    grid.set(2, 7, 3);
    grid.set(9, 9, 8);
    EXPECT_EQ(grid.at(2, 7), 3);
    EXPECT_EQ(grid.at(7, 2), 0);
    EXPECT_EQ(grid.at(9, 9), 8);
    EXPECT_EQ(nonzeroCells(grid), 2);
}

TEST(Grid, AccessOffTheBoardThrowsAndTouchesNothing)
{
    // (10, 0) and (-1, 1) would land on (0, 1) and (9, 0) if only the flat index were checked.
    const model::Cell offBoard[] = {{-1, 0}, {0, -1}, {10, 0}, {0, 10}, {-1, 1}, {10, 10}, {-100, 5}};
    Grid grid;
    for (const model::Cell& cell : offBoard) {
        EXPECT_THROW(grid.at(cell.x, cell.y), std::out_of_range) << cell.x << "," << cell.y;
        EXPECT_THROW(grid.set(cell.x, cell.y, 4), std::out_of_range) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(nonzeroCells(grid), 0);
}
