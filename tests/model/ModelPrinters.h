#pragma once

#include <ostream>

#include "model/Grid.h"

namespace model {

// Lets test failures show cells as (x, y) rather than raw bytes.
inline void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "(" << cell.x << ", " << cell.y << ")";
}

} // namespace model
