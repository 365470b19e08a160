#pragma once

#include <array>

#include "ai/Sea.h"

namespace ai {

inline constexpr int kCells = model::kGridSize * model::kGridSize;

// A cell's index in the counts: row by row, ten to a row whatever the sea's size.
inline int cellIndex(model::Cell cell)
{
    return cell.y * model::kGridSize + cell.x;
}

// Where one ship could lie: its head (the leftmost or topmost cell), across or
// down, and its length.
struct Placement {
    model::Cell head;
    bool across = true;
    int length = 1;

    model::Cell cell(int k) const { return across ? model::Cell{head.x + k, head.y} : model::Cell{head.x, head.y + k}; }
};

// Does a ship there agree with every answer the sea holds? It lies on the sea,
// over no water and no sunk cell, and touches no hit or sunk cell that it does
// not cover itself (ships never touch, not even at a corner).
bool agrees(const Sea& sea, const Placement& placement);
// Does it cover a hit on a ship not sunk yet?
bool coversHit(const Sea& sea, const Placement& placement);

// The placements of one ship of a length that agree with the sea, and how many
// of them cover each cell; those that cover an unsunk hit are counted apart too.
struct LengthPlacements {
    int total = 0;
    int overHits = 0;
    std::array<int, kCells> cells{};         // by cellIndex
    std::array<int, kCells> cellsOverHits{}; // by cellIndex
};

// For every length 1 to kLongestShip (whether a ship of it is afloat or not),
// one ship's placements; index 0 is unused.
using PlacementCounts = std::array<LengthPlacements, kLongestShip + 1>;
PlacementCounts countPlacements(const Sea& sea);

// The Hard computer's reckoning of how likely each cell is to hold a ship, up to
// a common factor (0 for a cell no placement covers). Each placement P of a ship
// afloat that agrees with the sea counts, weighted by how much room it leaves
// the rest of the fleet: for every other ship afloat, of length L', the share of
// the placements of L' that neither overlap P nor touch it,
//     weight(P) = product over L' of (1 - meeting(P, L') / total(L')) ^ others(L'),
// where others(L') is the number of ships of L' afloat besides P's own. A cell's
// score is the sum of the weights of the placements over it, each counted once
// for every ship of its length afloat. While a ship is hit and not sunk only the
// placements over an unsunk hit count. Without the weights this is the plain
// count of countPlacements; with them a spot that leaves the others more room,
// as along an edge, counts for more, as it does among whole fleets.
using CellScores = std::array<double, kCells>;
CellScores cellScores(const Sea& sea);

} // namespace ai
