#pragma once

#include <QObject>
#include <cstdint>

#include "game/views/BoardKeys.h"
#include "gfx/FireSpots.h"
#include "gfx/ShotAnimations.h"
#include "gfx/Sprite.h"

class QImage;

namespace gfx {
class PictureSet;
}

namespace model {
class Ship;
}

namespace platform {
class Announcer;
class Lifetime;
class Surface;
class Timer;
} // namespace platform

namespace game {

class KeyboardCue;

// One board on screen, either of the two: its picture (tiles, water, ships, the
// opponent's misses), the keyboard's cursor on it and what a screen reader hears
// of its cells, and the animations that play on it: the burning cells of the
// opponent's hits on the own board, the explosions and splashes of the user's
// shots on the opponent's. It draws what it is told; the window decides.
class BoardView : public QObject {
    Q_OBJECT
public:
    enum class Animations { BurningCells, LandingShots };

    BoardView(platform::Surface& surface, Animations animations, BoardKeys::Describe describe, const KeyboardCue& cue,
              platform::Announcer& announcer, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
              QObject* parent);

    platform::Surface& surface() const { return surface_; }
    BoardKeys& keys() const { return *keys_; }

    // Covers the whole board with one cell picture, on screen at once.
    void fill(const QImage& cellPicture);
    // A ship, on screen at once.
    void drawShip(const model::Ship& ship);
    // The ring of a miss, on screen with the next refresh.
    void markMiss(model::Cell cell);
    void refresh();

    // Flames over a ship section; `burning` (1 to 3) picks the flames.
    void startBurning(model::Cell cell, std::int16_t burning, gfx::Sprite section);
    void explode(model::Cell cell, bool sinks);
    void splash(model::Cell cell);
    // Nothing moves any more: the program is ending.
    void stop();
    // Another game: the animations of the last one stop and are forgotten, and
    // none of them reports its end any more.
    void newGame();

signals:
    // An explosion or a splash showed its last frame.
    void explosionEnded(const gfx::ShotAnimation& explosion);
    void splashEnded(const gfx::ShotAnimation& splash);

private:
    platform::Timer* makeTimer(const char* name, void (BoardView::*onTick)());
    void onFireTick();
    void onExplosionTick();
    void onSplashTick();
    // The shots that showed their last frame are reported one by one, in the order they began.
    void land(const std::vector<gfx::ShotAnimation>& ended, bool noneLeft, platform::Timer& timer,
              void (BoardView::*landed)(const gfx::ShotAnimation&));

    platform::Surface& surface_;
    const gfx::PictureSet& pictures_;
    const platform::Lifetime& lifetime_;
    BoardKeys* keys_;
    // What moves on the board in the game in progress, made afresh for each game.
    struct GameAnimations {
        gfx::FireSpots fireSpots;
        gfx::ShotAnimations shotAnimations;
    };
    GameAnimations game_;
    int gameNumber_ = 0;
    platform::Timer* fireTimer_ = nullptr;
    platform::Timer* explosionTimer_ = nullptr;
    platform::Timer* splashTimer_ = nullptr;
};

} // namespace game
