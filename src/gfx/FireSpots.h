#pragma once

#include <array>
#include <cstdint>

#include "gfx/PictureSet.h"
#include "gfx/Sprite.h"

namespace platform {
class Surface;
}

namespace gfx {

// One burning cell of the own board.
struct FireSpot {
    std::int16_t burning = 0; // 0 while free; any other value means in use
    std::int16_t frame = 0;   // the flame frame to draw at the next tick
    std::int16_t x = 0;
    std::int16_t y = 0;
    const QImage* backImage = nullptr; // the ship section under the flames
    const QImage* backImageMask = nullptr;
};

// The burning cells, taken in order from entry 1 and never freed. Twenty is the
// number of cells of a whole fleet, and each can be hit only once.
class FireSpots {
public:
    static constexpr int kEntries = 20;

    // Entry n, 1-based; throws std::out_of_range beyond 1..20.
    FireSpot& entry(int n);
    const FireSpot& entry(int n) const;

    // Takes the next free entry for (x, y); nothing is drawn until the next
    // tick. A whole fleet's cells fill the table, so a cell beyond them is a
    // fault of the caller's: it is refused, and false.
    bool take(int x, int y, std::int16_t burning, Sprite section);

    std::int16_t nextFireSpot = 1;

    // One tick of the fire animation on the own board. Returns false when it
    // found every entry burning: the timer must stop, and the tick ends without
    // refreshing or redrawing the sections.
    bool tick(platform::Surface& field, const PictureSet& pictures);

private:
    std::array<FireSpot, kEntries> entries_{};
};

// The radar scope's sweep: frames 0 to 7 of the strip, then 11 ticks standing still.
class RadarSweep {
public:
    std::int16_t radarFrame = 1;
    void tick(platform::Surface& radar, const PictureSet& pictures);
};

} // namespace gfx
