#pragma once

#include "ai/Sea.h"
#include "model/Grid.h"
#include "model/Shot.h"

namespace platform {
class Random;
}

namespace ai {

// The Easy computer's shooter: it fires at random open cells and follows up a
// hit only now and then (kFollowUpPercent of its shots while a ship is hit and not
// sunk), so a child can beat it. It never fires at a cell it knows: fired at
// already, or written off around a sunk ship; it makes nothing of the corners
// of a hit, and follows up a hit at any open cell beside a hit, not only along
// the line the hits make.
class EasyAim {
public:
    static constexpr int kFollowUpPercent = 10;

    EasyAim() : sea_(Sea::Inference::SunkShipsOnly) {}
    explicit EasyAim(const Sea& sea) : sea_(sea) {}

    // Throws std::logic_error if no cell is open.
    model::Cell takeShot(platform::Random& random) const;
    void learn(model::Cell cell, model::ShotOutcome outcome) { sea_.record(cell, outcome); }
    const Sea& sea() const { return sea_; }

private:
    Sea sea_;
};

} // namespace ai
