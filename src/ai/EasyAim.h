#pragma once

#include "ai/SeaShooter.h"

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
class EasyAim : public SeaShooter {
public:
    static constexpr int kFollowUpPercent = 10;

    EasyAim() : SeaShooter(Sea(Sea::Inference::SunkShipsOnly)) {}
    explicit EasyAim(const Sea& sea) : SeaShooter(sea) {}

    // Throws std::logic_error if no cell is open.
    model::Cell takeShot(platform::Random& random) const;
};

} // namespace ai
