#pragma once

#include <vector>

#include "match/Match.h"
#include "model/shipClass.h"

namespace testing_support {

struct ShipPlacement {
    model::Cell head;
    int direction;
    int length;
};

// A valid fleet, every ship apart from every other.
inline const std::vector<ShipPlacement> kCoreFleet = {
    {{0, 0}, model::kHorizontal, 4}, {{5, 0}, model::kHorizontal, 3}, {{0, 2}, model::kVertical, 3},
    {{2, 2}, model::kHorizontal, 2}, {{5, 2}, model::kVertical, 2},   {{7, 2}, model::kHorizontal, 2},
    {{9, 5}, model::kHorizontal, 1}, {{2, 9}, model::kHorizontal, 1}, {{4, 9}, model::kHorizontal, 1},
    {{6, 9}, model::kHorizontal, 1},
};

// Every cell the fleet covers.
inline std::vector<model::Cell> fleetCells(const std::vector<ShipPlacement>& fleet = kCoreFleet)
{
    std::vector<model::Cell> cells;
    for (const ShipPlacement& ship : fleet)
        for (int k = 0; k < ship.length; ++k)
            cells.push_back(ship.direction == model::kHorizontal ? model::Cell{ship.head.x + k, ship.head.y}
                                                                 : model::Cell{ship.head.x, ship.head.y + k});
    return cells;
}

inline void placeFleet(match::Match& match, const std::vector<ShipPlacement>& fleet = kCoreFleet)
{
    for (const ShipPlacement& ship : fleet)
        match.placeShip(ship.head, ship.direction, ship.length);
}

} // namespace testing_support
