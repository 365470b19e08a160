#pragma once

#include <variant>

#include "ai/ComputerAim.h"
#include "ai/EasyAim.h"
#include "ai/HardAim.h"
#include "ai/Level.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Shot.h"

namespace platform {
class Random;
}

namespace ai {

// The computer as an opponent at one level: it lays out its fleet, chooses
// where to fire, and learns what its shot did. What it learns of the user's
// board is the cell and the answer (miss, wound, sunk, fleet sunk), nothing
// else: no shooter is ever shown a ship. A plain value, copied with its game
// (no heap). Every draw comes from the source the caller passes in, in the
// order the calls come.
class Computer {
public:
    explicit Computer(Level level = Level::Normal);

    Level level() const { return level_; }

    // Lays out the computer's fleet on an empty grid and fleet: Normal as the
    // computer always has (model::setComputerShips), Easy the same way, Hard in
    // a style drawn for the game (see FleetLayout.h).
    void layOutFleet(model::Grid& grid, model::Fleet& fleet, platform::Random& random) const;
    // The cell of the next shot. Throws std::logic_error if there is no cell
    // left to fire at, which cannot happen while a ship of the user's is afloat.
    model::Cell shoot(platform::Random& random);
    // The answer to the shot at `cell`. After the fleet is sunk there is nothing
    // to learn: FleetSunk is taken in and changes nothing.
    void learn(model::Cell cell, model::ShotOutcome outcome, platform::Random& random);

    // What the Normal shooter knows, for tests; nullptr at another level.
    const ComputerAim* normalAim() const { return std::get_if<ComputerAim>(&shooter_); }
    // What the Easy or Hard shooter knows, for tests; nullptr at Normal.
    const Sea* sea() const;

private:
    Level level_;
    std::variant<EasyAim, ComputerAim, HardAim> shooter_;
};

} // namespace ai
