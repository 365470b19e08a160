#include "model/Rules.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/Random.h"

namespace model {
namespace {

// A layout is abandoned after this many rejected trials in a row for one ship.
// A trial picks one of 200 (x, y, direction) choices, so a ship that still has a
// spot is almost always placed well before this; dropping a layout that had room
// costs only the time of a new one.
constexpr int kTrialsBeforeRestart = 2000;

// The first index of the run of ship cells that ends at `from`, walking down to 0.
template <typename IsShip>
int startOfRun(int from, IsShip isShip)
{
    int i = from;
    while (i >= 0 && isShip(i))
        --i;
    return i + 1;
}

bool tryToPlace(Grid& grid, Fleet& fleet, FleetSlot ship, platform::Random& random)
{
    for (int trial = 0; trial < kTrialsBeforeRestart; ++trial) {
        const int x = platform::drawBelow(random, kGridSize);
        const int y = platform::drawBelow(random, kGridSize);
        const std::int16_t dir = random.next() < 0.5 ? kHorizontal : kVertical;
        // The neighbourhood includes the head cell, so this also asks for water there.
        if (canPlaceShip(grid, x, y, dir, ship.length)) {
            Ship& record = fleet.place(ship.slot);
            record.setValues(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                             static_cast<std::int16_t>(ship.length), dir);
            writeShip(grid, record);
            return true;
        }
    }
    return false;
}

bool tryLayout(Grid& grid, Fleet& fleet, platform::Random& random)
{
    grid = Grid{};
    fleet = Fleet{};
    return std::all_of(std::begin(kFleetOrder), std::end(kFleetOrder),
                       [&](FleetSlot ship) { return tryToPlace(grid, fleet, ship, random); });
}

} // namespace

CellBox neighbourhood(int x, int y, int dir, int length)
{
    const int lastX = dir == kHorizontal ? x + length : x + 1;
    const int lastY = dir == kHorizontal ? y + 1 : y + length;
    return {std::max(x - 1, 0), std::min(lastX, kGridSize - 1), std::max(y - 1, 0),
            std::min(lastY, kGridSize - 1)};
}

bool fitsOnBoard(int x, int y, int dir, int length)
{
    const int end = dir == kHorizontal ? x + length : y + length;
    return onBoard(x, y) && end <= kGridSize;
}

Cell headSearch(const Grid& grid, int x, int y)
{
    if (!onBoard(x, y))
        throw std::out_of_range("head search starts off the board");
    // Both walks start from the cell that was given: the column walk runs up the
    // original column, which is the head column for a vertical ship anyway.
    const int headX = startOfRun(x, [&](int column) { return grid.at(column, y) != 0; });
    const int headY = startOfRun(y, [&](int row) { return grid.at(x, row) != 0; });
    return {headX, headY};
}

bool isClearOfShips(const Grid& grid, int x, int y, int dir, int length)
{
    const CellBox box = neighbourhood(x, y, dir, length);
    for (int column = box.firstX; column <= box.lastX; ++column)
        for (int row = box.firstY; row <= box.lastY; ++row)
            if (grid.at(column, row) != 0)
                return false;
    return true;
}

bool canPlaceShip(const Grid& grid, int x, int y, int dir, int length)
{
    return fitsOnBoard(x, y, dir, length) && isClearOfShips(grid, x, y, dir, length);
}

void writeShip(Grid& grid, const Ship& ship)
{
    for (const Cell& cell : ship.cells())
        grid.set(cell.x, cell.y, ship.length);
}

void setComputerShips(Grid& grid, Fleet& fleet, platform::Random& random)
{
    // The early ships can leave no valid spot for a later one; the trials would
    // then never end, so such a layout is dropped and begun again from scratch.
    while (!tryLayout(grid, fleet, random)) {
    }
}

} // namespace model
