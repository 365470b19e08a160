/*
 * Holds one ship's position and its hit marks, 0 for intact and 1 for hit, which setValues()
 * resets, cripple() fills and isDead() reads.
 */
#include "model/Ship.h"

#include <algorithm>

namespace model {

void Ship::setValues(std::int16_t x, std::int16_t y, std::int16_t s, std::int16_t dir)
{
    headX = x;
    headY = y;
    length = s;
    direction = dir;
    // A negative length becomes zero sections; cast directly it would be a huge size.
    sections_.assign(static_cast<std::size_t>(std::max<std::int16_t>(s, 0)), 0);
}

std::int16_t Ship::sectionNumber(std::int16_t x, std::int16_t y) const
{
    return static_cast<std::int16_t>(direction == kHorizontal ? x - headX + 1 : y - headY + 1);
}

bool Ship::cripple()
{
    auto firstIntact = std::find(sections_.begin(), sections_.end(), 0);
    if (firstIntact != sections_.end())
        *firstIntact = 1;
    return isDead();
}

bool Ship::isDead() const
{
    // True also with no sections, as before setValues().
    return std::none_of(sections_.begin(), sections_.end(), [](std::int16_t hit) { return hit == 0; });
}

std::vector<Cell> Ship::cells() const
{
    std::vector<Cell> covered;
    for (int i = 0; i < length; ++i)
        covered.push_back(direction == kHorizontal ? Cell{headX + i, headY} : Cell{headX, headY + i});
    return covered;
}

} // namespace model
