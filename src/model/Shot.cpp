/*
 * Applies a shot to the grid, then to the ship, and reports the result.
 */
#include "model/Shot.h"

#include "model/Rules.h"

namespace model {
namespace {

bool isIntactShipCell(int value)
{
    return value > 0 && value < 5;
}

} // namespace

ShotReport applyShot(Grid& grid, Fleet& fleet, int x, int y)
{
    const std::int16_t value = grid.at(x, y);
    if (!isIntactShipCell(value))
        return {};
    // The cell stays nonzero (3 becomes 7), so the head search still crosses it, and a repeated
    // shot misses.
    grid.set(x, y, static_cast<std::int16_t>(value + 4));

    Ship* ship = fleet.shipWithHead(headSearch(grid, x, y));
    if (ship == nullptr || !ship->cripple())
        return {ShotOutcome::Wound, ship};
    return {fleet.allDead() ? ShotOutcome::FleetSunk : ShotOutcome::Dead, ship};
}

} // namespace model
