#include "ai/HardAim.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ai/PlacementCount.h"
#include "platform/Random.h"

namespace ai {

model::Cell HardAim::takeShot(platform::Random& random) const
{
    const CellScores scores = cellScores(sea());
    double best = 0;
    for (int y = 0; y < sea().size(); ++y)
        for (int x = 0; x < sea().size(); ++x)
            if (sea().isOpen({x, y}))
                best = std::max(best, scores[cellIndex({x, y})]);
    // Cells alike but for the order their weights were added in tie.
    const double tie = best * (1 - 1e-9);
    std::array<model::Cell, kCells> ties;
    int tied = 0;
    for (int y = 0; y < sea().size(); ++y)
        for (int x = 0; x < sea().size(); ++x)
            if (sea().isOpen({x, y}) && scores[cellIndex({x, y})] >= tie)
                ties[tied++] = {x, y}; // with best 0 (answers no fleet could give), every open cell
    if (tied == 0)
        throw std::logic_error("the computer has no open cell left to fire at");
    return ties[tied == 1 ? 0 : platform::drawBelow(random, tied)];
}

} // namespace ai
