#pragma once

#include "model/Fleet.h"
#include "model/Grid.h"

namespace model {

// What a shot did to a fleet: missed it, hit a ship, sank a ship, or sank the
// last ship afloat.
enum class ShotOutcome { Miss, Wound, Dead, FleetSunk };

struct ShotReport {
    ShotOutcome outcome = ShotOutcome::Miss;
    Ship* ship = nullptr; // the ship hit, when it was a hit

    // The length of the ship hit; 0 for a miss.
    int shipLength() const { return ship ? ship->length : 0; }
};

// A shot lands on the own fleet, whoever fired it: an intact cell (1..4) takes +4,
// its ship (found by the head search) is crippled, and the outcome says whether
// it sank and whether the whole fleet is now sunk. A miss changes nothing.
ShotReport applyShot(Grid& grid, Fleet& fleet, int x, int y);

} // namespace model
