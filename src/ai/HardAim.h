#pragma once

#include "ai/SeaShooter.h"

namespace platform {
class Random;
}

namespace ai {

// The Hard computer's shooter. Before each shot it counts, for every ship still
// afloat, the placements that agree with every answer so far, the no-touch rule
// and the written-off cells included, each weighed by the room it leaves the
// rest of the fleet (cellScores), and fires at the open cell they cover the most;
// while a ship is hit and not sunk, only the placements over a hit count. Ties
// are drawn at random. It learns only the cell and the answer of each shot.
class HardAim : public SeaShooter {
public:
    HardAim() : SeaShooter(Sea()) {}
    explicit HardAim(const Sea& sea) : SeaShooter(sea) {}

    // Draws once, among the best cells. Throws std::logic_error if no cell is open.
    model::Cell takeShot(platform::Random& random) const;
};

} // namespace ai
