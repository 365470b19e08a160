/*
 * Keeps the board row by row in one array and checks coordinates before indexing: (10, 0) throws,
 * where index 10 would silently reach cell (0, 1).
 */
#include "model/Grid.h"

#include <stdexcept>
#include <string>

namespace model {
namespace {

std::size_t indexOf(int x, int y)
{
    if (!onBoard(x, y))
        throw std::out_of_range("grid cell (" + std::to_string(x) + ", " + std::to_string(y)
                                + ") is off the board");
    return static_cast<std::size_t>(x + kGridSize * y);
}

} // namespace

std::int16_t Grid::at(int x, int y) const
{
    return cells_[indexOf(x, y)];
}

void Grid::set(int x, int y, std::int16_t value)
{
    cells_[indexOf(x, y)] = value;
}

} // namespace model
