#pragma once

#include <vector>

#include "model/Grid.h"
#include "model/Ship.h"

namespace testing_support {

// A ship as a test places it: its head cell, direction and length.
struct Placement {
    int x, y, direction, length;

    std::vector<model::Cell> cells() const
    {
        std::vector<model::Cell> covered;
        for (int k = 0; k < length; ++k)
            covered.push_back(direction == model::kHorizontal ? model::Cell{x + k, y} : model::Cell{x, y + k});
        return covered;
    }
};

// A valid fleet, every ship apart from every other.
inline const std::vector<Placement> kFleet = {
    {0, 0, model::kHorizontal, 4}, {5, 0, model::kHorizontal, 3}, {0, 2, model::kVertical, 3},
    {2, 2, model::kHorizontal, 2}, {5, 2, model::kVertical, 2},   {7, 2, model::kHorizontal, 2},
    {9, 5, model::kHorizontal, 1}, {2, 9, model::kHorizontal, 1}, {4, 9, model::kHorizontal, 1},
    {6, 9, model::kHorizontal, 1},
};

// Every cell the fleet covers, ship by ship.
inline std::vector<model::Cell> fleetCells(const std::vector<Placement>& fleet = kFleet)
{
    std::vector<model::Cell> cells;
    for (const Placement& ship : fleet)
        for (const model::Cell& cell : ship.cells())
            cells.push_back(cell);
    return cells;
}

} // namespace testing_support
