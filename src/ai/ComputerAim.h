#pragma once

#include <cstdint>
#include <optional>

#include "model/Grid.h"
#include "model/Ship.h"
#include "model/Shot.h"

namespace platform {
class Random;
}

namespace ai {

// What the computer knows of the user's board, and where it fires next.
// It learns only from the results of its own shots, never from the fleet.
class ComputerAim {
public:
    // Values of aimGrid.
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kKnown = 1;     // fired at, or known to be water
    static constexpr std::int16_t kHit = 2;       // hit, on a ship not sunk yet
    static constexpr std::int16_t kCandidate = 5; // next to a hit, to be fired at

    model::Grid aimGrid;
    std::int16_t nextShotX = -1; // -1: no cell chosen, draw the next shot at random
    std::int16_t nextShotY = 0;

    // Chooses the cell of the next shot and records it as fired at. Throws
    // std::logic_error if it would have to draw with no unknown cell left, which
    // cannot happen while a ship of the user is afloat.
    model::Cell takeShot(platform::Random& random);
    // The last shot missed: look for the next candidate.
    void learnMiss();
    // The shot at `cell` hit `ship`; `sunk` tells whether it went down.
    void learnHit(model::Cell cell, const model::Ship& ship, bool sunk, platform::Random& random);
    // The answer to the shot at `cell`, as the game gives it: learnMiss or
    // learnHit, with a sunk ship made of the hits in line with the cell (ships
    // never touch, so they are all of it). Learns nothing from FleetSunk.
    void learn(model::Cell cell, model::ShotOutcome outcome, platform::Random& random);

private:
    bool holds(model::Cell cell, std::int16_t value) const;
    // Scans columns 0 to 9, and rows 0 to 9 within each column.
    std::optional<model::Cell> firstCellHolding(std::int16_t value) const;
    std::optional<model::Cell> drawUnknownCell(platform::Random& random) const;
    void aimAt(std::optional<model::Cell> cell);
    void markNeighbours(model::Cell hit);
    void markAroundFirstHit(model::Cell hit);
    void followLine(model::Cell hit, model::Cell step);
    void writeOffBox(const model::Ship& ship);
    model::Ship sunkShipThrough(model::Cell cell) const;
};

} // namespace ai
