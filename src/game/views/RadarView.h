#pragma once

#include <QObject>

#include "gfx/FireSpots.h"

namespace gfx {
class PictureSet;
}

namespace platform {
class Lifetime;
class Surface;
class Timer;
} // namespace platform

namespace game {

// The radar scope in the top-left corner: its picture from the start, and its
// sweep, which turns from the start of play on.
class RadarView : public QObject {
    Q_OBJECT
public:
    RadarView(platform::Surface& scope, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
              QObject* parent);

    void startSweeping();
    void stop();
    // Still and out of sight, as before the first game's play.
    void hide();

private:
    platform::Surface& scope_;
    const gfx::PictureSet& pictures_;
    gfx::RadarSweep sweep_;
    platform::Timer* timer_;
};

} // namespace game
