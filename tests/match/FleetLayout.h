/*
 * Places a fleet ship by ship in list order; the Match overload drops each result, while the
 * Referee overload stops at the first ship that is not placed.
 */
#pragma once

#include <gtest/gtest.h>

#include "match/Match.h"
#include "match/Referee.h"
#include "support/Fleet.h"

namespace testing_support {

inline void placeFleet(match::Match& match, const std::vector<Placement>& fleet = kFleet)
{
    for (const Placement& ship : fleet)
        match.placeShip({ship.x, ship.y}, ship.direction, ship.length);
}

inline void placeFleet(match::Referee& referee)
{
    for (const Placement& ship : kFleet)
        ASSERT_EQ(referee.placeShip({ship.x, ship.y}, ship.direction, ship.length), match::Placement::Placed);
}

} // namespace testing_support
