#pragma once

#include <cstdint>
#include <vector>

#include "model/Grid.h"

namespace testing_support {

// The cells of a grid whose value passes `holds`, column by column.
template <typename Holds>
std::vector<model::Cell> cellsWhere(const model::Grid& grid, Holds holds)
{
    std::vector<model::Cell> cells;
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y)
            if (holds(grid.at(x, y)))
                cells.push_back({x, y});
    return cells;
}

// A fleet's grid holds 0 on water, and on a ship its length, or more once hit.
inline std::vector<model::Cell> shipCells(const model::Grid& fleet)
{
    return cellsWhere(fleet, [](std::int16_t value) { return value != 0; });
}
inline std::vector<model::Cell> waterCells(const model::Grid& fleet)
{
    return cellsWhere(fleet, [](std::int16_t value) { return value == 0; });
}

} // namespace testing_support
