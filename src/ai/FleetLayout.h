#pragma once

#include "model/Fleet.h"
#include "model/Grid.h"

namespace platform {
class Random;
}

namespace ai {

// How a computer hides its fleet. Each ship, the longest first, goes to one of
// the legal spots its style allows, every such spot as likely as another.
enum class LayoutStyle {
    Random, // anywhere
    Edges,  // the ships of two cells or more along the edges, the single cells in the open water they leave
    Coast,  // the battleship and the cruisers along the edges, the rest anywhere
};
inline constexpr LayoutStyle kLayoutStyles[] = {LayoutStyle::Random, LayoutStyle::Edges, LayoutStyle::Coast};

// Lays out a whole fleet in that style (the slots and lengths of
// model::kFleetOrder) on an empty grid and fleet.
void layOutFleet(LayoutStyle style, model::Grid& grid, model::Fleet& fleet, platform::Random& random);

// The Hard computer's style for one game, drawn afresh each game so that no
// fixed search finds its ships early every time.
LayoutStyle drawHardStyle(platform::Random& random);

} // namespace ai
