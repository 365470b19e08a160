#pragma once

#include "match/Match.h"
#include "support/Fleet.h"

namespace testing_support {

inline void placeFleet(match::Match& match, const std::vector<Placement>& fleet = kFleet)
{
    for (const Placement& ship : fleet)
        match.placeShip({ship.x, ship.y}, ship.direction, ship.length);
}

} // namespace testing_support
