#pragma once

#include <vector>

#include "gfx/PictureSet.h"

namespace platform {
class Surface;
}

namespace gfx {

// One explosion or splash on the opponent's board.
struct ShotAnimation {
    int x = 0, y = 0;
    int frame = 0;      // the frame to draw at the next tick
    bool sinks = false; // the shot sank a ship
};

// The explosions and splashes of the user's shots. Each keeps its own cell and
// frame, so a shot fired while the one before it still runs (a fast opponent gave
// the move back at once) disturbs nothing: both play out, each on its own cell.
class ShotAnimations {
public:
    static constexpr int kExplosionFrames = 19;
    static constexpr int kSplashFrames = 4;

    void explode(int x, int y, bool sinks) { explosions_.push_back({x, y, 0, sinks}); }
    void splash(int x, int y) { splashes_.push_back({x, y, 0, false}); }

    const std::vector<ShotAnimation>& explosions() const { return explosions_; }
    const std::vector<ShotAnimation>& splashes() const { return splashes_; }

    // One frame of every explosion, or of every splash, drawn onto the board and
    // refreshed. Those that showed their last frame are gone from the list, their
    // cell shows the wreck or the ring, and they are returned in the order they began.
    std::vector<ShotAnimation> tickExplosions(platform::Surface& board, const PictureSet& pictures);
    std::vector<ShotAnimation> tickSplashes(platform::Surface& board, const PictureSet& pictures);

private:
    std::vector<ShotAnimation> explosions_;
    std::vector<ShotAnimation> splashes_;
};

} // namespace gfx
