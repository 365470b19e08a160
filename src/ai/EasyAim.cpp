#include "ai/EasyAim.h"

#include <array>
#include <stdexcept>

#include "platform/Random.h"

namespace ai {
namespace {

using Cells = std::array<model::Cell, model::kGridSize * model::kGridSize>;

bool isHit(const Sea& sea, model::Cell cell)
{
    return sea.onBoard(cell) && sea.at(cell) == Sea::Mark::Hit;
}

bool besideAHit(const Sea& sea, model::Cell cell)
{
    const int x = cell.x, y = cell.y;
    return isHit(sea, {x - 1, y}) || isHit(sea, {x + 1, y}) || isHit(sea, {x, y - 1}) || isHit(sea, {x, y + 1});
}

// The open cells beside a hit (`beside`), or the others.
int openCells(const Sea& sea, bool beside, Cells& cells)
{
    int found = 0;
    for (int y = 0; y < sea.size(); ++y)
        for (int x = 0; x < sea.size(); ++x)
            if (sea.isOpen({x, y}) && besideAHit(sea, {x, y}) == beside)
                cells[found++] = {x, y};
    return found;
}

} // namespace

model::Cell EasyAim::takeShot(platform::Random& random) const
{
    // While a ship is hit and not sunk, a shot beside it comes only now and then;
    // the other shots go anywhere else, as if the hit had been forgotten.
    const bool followUp = sea().unsunkHits() > 0 && platform::drawBelow(random, 100) < kFollowUpPercent;
    Cells cells;
    int found = openCells(sea(), followUp, cells);
    if (found == 0)
        found = openCells(sea(), !followUp, cells);
    if (found == 0)
        throw std::logic_error("the computer has no open cell left to fire at");
    return cells[platform::drawBelow(random, found)];
}

} // namespace ai
