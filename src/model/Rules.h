#pragma once

#include <cstdint>

#include "model/Fleet.h"
#include "model/Grid.h"

namespace platform {
class Random;
}

namespace model {

// The ship's cells with a margin of one cell on every side, cut to the board.
// Used by the placement rules and by the computer's write-off around a sunk ship.
struct CellBox {
    int firstX, lastX, firstY, lastY;
};
CellBox neighbourhood(int x, int y, int dir, int length);

// Does a ship of `length` with its head at (x, y) stay on the board?
bool fitsOnBoard(int x, int y, int dir, int length);

// The ship that covers a nonzero cell is found from its head: walk left over
// nonzero cells along the row, then up over nonzero cells along the column.
Cell headSearch(const Grid& grid, int x, int y);

// Is every cell around a ship of `length` with its head at (x, y) water? Does
// not check that the ship fits on the board (placement checks that after).
bool isClearOfShips(const Grid& grid, int x, int y, int dir, int length);
// May the ship go there: on the board and clear of ships (the computer's layout).
bool canPlaceShip(const Grid& grid, int x, int y, int dir, int length);

// Writes the ship's length into each of its cells.
void writeShip(Grid& grid, const Ship& ship);

// The slot and length of each ship the computer lays out, in order.
struct FleetSlot {
    int slot;
    int length;
};
inline constexpr FleetSlot kFleetOrder[Fleet::kSlots] = {
    {1, 4}, {2, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 2}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
};

// Lays out the computer's fleet at random on an empty grid and fleet.
void setComputerShips(Grid& grid, Fleet& fleet, platform::Random& random);

} // namespace model
