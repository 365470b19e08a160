#pragma once

#include <cstdint>

#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Rules.h"
#include "model/Ship.h"

namespace testing_support {

// A ship written as a test table reads it: head, direction, length.
struct ShipAt {
    int x, y;
    std::int16_t dir;
    int length;
};

// Puts a ship in a fleet slot and writes it on the grid, as the game's placement does.
inline model::Ship& putShip(model::Grid& grid, model::Fleet& fleet, int slot, int x, int y,
                                 int length, std::int16_t dir)
{
    model::Ship& ship = fleet.place(slot);
    ship.setValues(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                   static_cast<std::int16_t>(length), dir);
    model::writeShip(grid, ship);
    return ship;
}

} // namespace testing_support
