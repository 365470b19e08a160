#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ai/Sea.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Rules.h"
#include "model/Shot.h"
#include "platform/Random.h"

namespace ai_testing {

// The user's fleet as the tests hide it from a shooter, on a square board of any
// size: it answers shots by the game's rules and knows which cells a sinking
// writes off. The shooter learns only the answers.
class HiddenFleet {
public:
    struct Ship {
        std::vector<model::Cell> cells;
        std::vector<bool> hit;
        bool sunk() const { return std::all_of(hit.begin(), hit.end(), [](bool h) { return h; }); }
    };

    int size = model::kGridSize;
    std::vector<Ship> ships;

    // A fleet laid out as the game lays out the computer's (model::setComputerShips).
    static HiddenFleet laidOutByTheGame(platform::Random& random)
    {
        model::Grid grid;
        model::Fleet fleet;
        model::setComputerShips(grid, fleet, random);
        HiddenFleet hidden;
        for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
            hidden.add(fleet.slot(slot)->cells());
        return hidden;
    }

    // A fleet of the lengths given at random on a smaller board, no two ships touching.
    static HiddenFleet atRandom(int size, const ai::ShipCounts& lengths, platform::Random& random)
    {
        for (;;) {
            HiddenFleet hidden;
            hidden.size = size;
            bool placed = true;
            for (int length = ai::kLongestShip; length >= 1 && placed; --length)
                for (int n = 0; n < lengths[length] && placed; ++n) {
                    placed = false;
                    for (int trial = 0; trial < 200 && !placed; ++trial) {
                        const bool across = platform::drawBelow(random, 2) == 0;
                        const model::Cell head{platform::drawBelow(random, size), platform::drawBelow(random, size)};
                        std::vector<model::Cell> cells;
                        for (int k = 0; k < length; ++k)
                            cells.push_back(across ? model::Cell{head.x + k, head.y} : model::Cell{head.x, head.y + k});
                        if (hidden.fits(cells)) {
                            hidden.add(cells);
                            placed = true;
                        }
                    }
                }
            if (placed)
                return hidden;
        }
    }

    void add(std::vector<model::Cell> cells)
    {
        ships.push_back({cells, std::vector<bool>(cells.size(), false)});
    }

    // On the board, and touching no ship already there.
    bool fits(const std::vector<model::Cell>& cells) const
    {
        for (const model::Cell& cell : cells) {
            if (cell.x < 0 || cell.y < 0 || cell.x >= size || cell.y >= size)
                return false;
            for (const Ship& ship : ships)
                for (const model::Cell& other : ship.cells)
                    if (std::abs(cell.x - other.x) <= 1 && std::abs(cell.y - other.y) <= 1)
                        return false;
        }
        return true;
    }

    const Ship* shipAt(model::Cell cell) const
    {
        for (const Ship& ship : ships)
            if (std::find(ship.cells.begin(), ship.cells.end(), cell) != ship.cells.end())
                return &ship;
        return nullptr;
    }

    model::ShotOutcome answer(model::Cell cell)
    {
        for (Ship& ship : ships)
            for (std::size_t k = 0; k < ship.cells.size(); ++k)
                if (ship.cells[k] == cell) {
                    const bool wasSunk = ship.sunk();
                    ship.hit[k] = true;
                    if (wasSunk || !ship.sunk())
                        return model::ShotOutcome::Wound;
                    return allSunk() ? model::ShotOutcome::FleetSunk : model::ShotOutcome::Dead;
                }
        return model::ShotOutcome::Miss;
    }

    bool allSunk() const
    {
        return std::all_of(ships.begin(), ships.end(), [](const Ship& ship) { return ship.sunk(); });
    }

    // Next to or on a sunk ship (corners included): water by the rules, or the ship.
    bool writtenOff(model::Cell cell) const
    {
        for (const Ship& ship : ships)
            if (ship.sunk())
                for (const model::Cell& part : ship.cells)
                    if (std::abs(cell.x - part.x) <= 1 && std::abs(cell.y - part.y) <= 1)
                        return true;
        return false;
    }
};

} // namespace ai_testing
