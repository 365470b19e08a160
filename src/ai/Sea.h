#pragma once

#include <array>
#include <cstdint>

#include "model/Grid.h"
#include "model/Shot.h"

namespace ai {

// Ships are 1 to 4 cells long.
inline constexpr int kLongestShip = 4;
// How many ships there are of each length: [length], index 0 unused.
using ShipCounts = std::array<int, kLongestShip + 1>;
// The game's fleet: four of one cell, three of two, two of three, one of four.
inline constexpr ShipCounts kStandardFleet{0, 4, 3, 2, 1};

// What a shooter knows of the opponent's board: only the cells it fired at and
// the answers it got (miss, hit, sunk, fleet sunk), and what the rules make of
// them. It never sees a ship. The board is square, `size` cells a side (at most
// 10), so that a smaller sea can be worked through by hand or by brute force.
class Sea {
public:
    enum class Mark : std::uint8_t {
        Unknown,
        Water, // missed, or written off: around a sunk ship, or a corner of a hit
        Hit,   // a hit on a ship not sunk yet
        Sunk,  // a cell of a sunk ship
    };

    // What the sea makes of the rules beyond the answers themselves.
    enum class Inference {
        Full,           // the cells around a sunk ship and the corners of a hit are water
        SunkShipsOnly,  // only the cells around a sunk ship (they are announced)
    };

    Sea() : Sea(model::kGridSize, kStandardFleet) {}
    explicit Sea(Inference inference) : Sea(model::kGridSize, kStandardFleet, inference) {}
    Sea(int size, ShipCounts fleet, Inference inference = Inference::Full);

    int size() const { return size_; }
    bool onBoard(model::Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_ && cell.y < size_; }
    Mark at(model::Cell cell) const { return marks_[index(cell)]; }
    // Neither fired at nor written off: a cell still worth a shot.
    bool isOpen(model::Cell cell) const { return at(cell) == Mark::Unknown; }
    int openCells() const;
    // The ships not sunk yet, by length.
    const ShipCounts& afloat() const { return afloat_; }
    bool fleetSunk() const;
    // Hits on a ship not sunk yet.
    int unsunkHits() const { return unsunkHits_; }

    // Learns the answer to a shot at `cell`. A hit writes off the four cells at
    // its corners (ships never touch, not even there), with Inference::Full. A sinking makes the hits in
    // line with `cell` the sunk ship (no other ship touches them), writes off
    // every cell around it and takes a ship of that length off the fleet afloat;
    // it returns that length (0 for any other answer).
    int record(model::Cell cell, model::ShotOutcome outcome);

private:
    int index(model::Cell cell) const { return cell.y * model::kGridSize + cell.x; }
    void writeOff(model::Cell cell);

    int size_;
    Inference inference_;
    std::array<Mark, model::kGridSize * model::kGridSize> marks_{};
    ShipCounts afloat_;
    int unsunkHits_ = 0;
};

} // namespace ai
