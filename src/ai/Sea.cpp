/*
 * Keeps a shooter's picture of the opposing sea and updates it one answered shot at a time. Each
 * answer goes through record(), which marks the cell and writes off neighbours that can hold no
 * ship. On a sinking it also turns a run of hits into a sunk ship and lowers the count afloat for
 * that length.
 */
#include "ai/Sea.h"

#include <algorithm>
#include <stdexcept>

namespace ai {

Sea::Sea(int size, ShipCounts fleet, Inference inference) : size_(size), inference_(inference), afloat_(fleet)
{
    // The marks are stored ten to a row whatever the size, so a larger sea would index past the
    // array.
    if (size < 1 || size > model::kGridSize)
        throw std::invalid_argument("a sea is 1 to 10 cells a side");
}

int Sea::openCells() const
{
    int open = 0;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            open += isOpen({x, y});
    return open;
}

bool Sea::fleetSunk() const
{
    return std::all_of(afloat_.begin(), afloat_.end(), [](int ships) { return ships == 0; });
}

// Cells off the board or already marked are left alone, so record() can pass the neighbours of an
// edge cell unchecked and a deduction never overwrites an answer.
void Sea::writeOff(model::Cell cell)
{
    if (onBoard(cell) && at(cell) == Mark::Unknown)
        marks_[index(cell)] = Mark::Water;
}

int Sea::record(model::Cell cell, model::ShotOutcome outcome)
{
    if (!onBoard(cell))
        throw std::out_of_range("a shot off the sea");
    if (outcome == model::ShotOutcome::Miss) {
        if (at(cell) == Mark::Unknown)
            marks_[index(cell)] = Mark::Water;
        return 0;
    }
    if (at(cell) != Mark::Hit) {
        marks_[index(cell)] = Mark::Hit;
        ++unsunkHits_;
    }
    if (inference_ == Inference::Full)
        for (const int dx : {-1, 1})
            for (const int dy : {-1, 1})
                writeOff({cell.x + dx, cell.y + dy});
    if (outcome == model::ShotOutcome::Wound)
        return 0;

    // Sunk: the unbroken run of hits through the cell, across or down.
    model::Cell first = cell, last = cell;
    const auto isHit = [this](model::Cell c) { return onBoard(c) && at(c) == Mark::Hit; };
    // For a ship of one cell neither direction finds a neighbour, and the run stays just the cell
    // itself.
    for (const model::Cell step : {model::Cell{1, 0}, model::Cell{0, 1}}) {
        model::Cell from = cell, to = cell;
        while (isHit({from.x - step.x, from.y - step.y}))
            from = {from.x - step.x, from.y - step.y};
        while (isHit({to.x + step.x, to.y + step.y}))
            to = {to.x + step.x, to.y + step.y};
        if (from != cell || to != cell) {
            first = from;
            last = to;
            break;
        }
    }
    // With hits at (2,5) and (3,5) and the sinking shot at (4,5), the run goes from (2,5) to
    // (4,5): length is 3, and x 1 to 5, y 4 to 6 are written off around it.
    int length = 0;
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y) {
            marks_[index({x, y})] = Mark::Sunk;
            ++length;
        }
    unsunkHits_ = std::max(0, unsunkHits_ - length);
    for (int x = first.x - 1; x <= last.x + 1; ++x)
        for (int y = first.y - 1; y <= last.y + 1; ++y)
            writeOff({x, y});
    if (length <= kLongestShip && afloat_[length] > 0)
        --afloat_[length];
    return length;
}

} // namespace ai
