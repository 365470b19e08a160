#pragma once

#include <cstdint>
#include <vector>

#include "model/Grid.h"

namespace model {

// Direction codes as the game stores them (and sends them on the wire).
constexpr std::int16_t kHorizontal = 39; // head = leftmost cell
constexpr std::int16_t kVertical = 40;   // head = topmost cell

// One placed ship. The hit marks count hits: cripple() marks the lowest intact
// section, whichever cell was struck, and the ship sinks after `length` hits.
class Ship {
public:
    std::int16_t headX = 0;
    std::int16_t headY = 0;
    std::int16_t length = 0;
    std::int16_t direction = 0;

    void setValues(std::int16_t x, std::int16_t y, std::int16_t s, std::int16_t dir);
    // Which section (1 .. length, counted from the head) lies on (x, y).
    std::int16_t sectionNumber(std::int16_t x, std::int16_t y) const;
    // One more hit; true when the ship is now sunk.
    bool cripple();
    bool isDead() const;

    // The cells the ship covers, from the head (any code but 39 runs downwards).
    std::vector<Cell> cells() const;

private:
    std::vector<std::int16_t> sections_; // index 0 is section 1
};

} // namespace model
