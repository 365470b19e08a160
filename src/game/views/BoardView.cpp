/*
 * Draws one board's picture and runs the animations on it, reporting each shot that has landed.
 * Starting an animation adds it to game_ and enables its timer; each tick advances the animations
 * of that kind, and the timer is switched off once none is left. Landed shots go through land(),
 * which emits one signal per shot. Slots of those signals may start another game, so gameNumber_
 * tells whether the shots still waiting belong to the current one.
 */
#include "game/views/BoardView.h"

#include <cassert>

#include "gfx/PictureSet.h"
#include "gfx/ShipDrawing.h"
#include "platform/Lifetime.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

// Only the timers of the chosen kind are made and the others stay null. So startBurning() needs
// BurningCells, while explode() and splash() need LandingShots. The keys are children of the
// surface, not of this view.
BoardView::BoardView(platform::Surface& surface, Animations animations, BoardKeys::Describe describe,
                     const KeyboardCue& cue, platform::Announcer& announcer, const gfx::PictureSet& pictures,
                     const platform::Lifetime& lifetime, QObject* parent)
    : QObject(parent), surface_(surface), pictures_(pictures), lifetime_(lifetime),
      keys_(new BoardKeys(surface, std::move(describe), cue, announcer))
{
    // Named like the controls, so that tests find them as they find the controls.
    if (animations == Animations::BurningCells) {
        fireTimer_ = makeTimer("fireTimer", &BoardView::onFireTick);
    } else {
        splashTimer_ = makeTimer("splashTimer", &BoardView::onSplashTick);
        explosionTimer_ = makeTimer("explosionTimer", &BoardView::onExplosionTick);
    }
}

platform::Timer* BoardView::makeTimer(const char* name, void (BoardView::*onTick)())
{
    // The lifetime is asked at each tick, so a tick that comes while the program is ending draws
    // and reports nothing.
    auto* timer = new platform::Timer(100, false, [this, onTick] {
        if (!lifetime_.ending())
            (this->*onTick)();
    }, this);
    timer->setObjectName(name);
    return timer;
}

void BoardView::fill(const QImage& cellPicture)
{
    gfx::fillBoard(surface_.image(), cellPicture);
    surface_.refresh();
}

void BoardView::drawShip(const model::Ship& ship)
{
    gfx::drawShip(surface_.image(), pictures_, ship);
    surface_.refresh();
}

void BoardView::markMiss(model::Cell cell)
{
    gfx::putCell(surface_.image(), cell.x, cell.y, pictures_.waterMiss);
}

void BoardView::refresh()
{
    surface_.refresh();
}

void BoardView::startBurning(model::Cell cell, std::int16_t burning, gfx::Sprite section)
{
    // Taken outside the assert, because a build with NDEBUG drops the assert's whole expression
    // and the cell would never burn.
    const bool taken = game_.fireSpots.take(cell.x, cell.y, burning, section);
    assert(taken && "no more burning cells than a fleet has");
    (void)taken;
    fireTimer_->setEnabled(true);
}

void BoardView::explode(model::Cell cell, bool sinks)
{
    game_.shotAnimations.explode(cell.x, cell.y, sinks);
    explosionTimer_->setEnabled(true);
}

void BoardView::splash(model::Cell cell)
{
    game_.shotAnimations.splash(cell.x, cell.y);
    splashTimer_->setEnabled(true);
}

void BoardView::stop()
{
    for (platform::Timer* timer : {fireTimer_, explosionTimer_, splashTimer_})
        if (timer)
            timer->setEnabled(false);
}

void BoardView::newGame()
{
    stop();
    // Replacing the animations forgets the running ones, and the new number makes a land() that is
    // still in its loop give up the rest of its shots.
    game_ = {};
    ++gameNumber_;
}

void BoardView::onFireTick()
{
    if (!game_.fireSpots.tick(surface_, pictures_))
        fireTimer_->setEnabled(false);
}

void BoardView::onExplosionTick()
{
    // Held by value, so the list outlives a newGame() called from a slot while land() walks
    // through it.
    const auto ended = game_.shotAnimations.tickExplosions(surface_, pictures_);
    land(ended, game_.shotAnimations.explosions().empty(), *explosionTimer_, &BoardView::explosionEnded);
}

void BoardView::onSplashTick()
{
    const auto ended = game_.shotAnimations.tickSplashes(surface_, pictures_);
    land(ended, game_.shotAnimations.splashes().empty(), *splashTimer_, &BoardView::splashEnded);
}

void BoardView::land(const std::vector<gfx::ShotAnimation>& ended, bool noneLeft, platform::Timer& timer,
                     void (BoardView::*landed)(const gfx::ShotAnimation&))
{
    // Switched off before the signals go out: a slot may start a new shot and enable the timer
    // again, and switching it off afterwards would freeze that shot.
    if (noneLeft)
        timer.setEnabled(false);
    // If this is game 4 and the slot for the first shot calls newGame(), the number becomes 5 and
    // the second shot is not reported.
    const int game = gameNumber_;
    for (const gfx::ShotAnimation& shot : ended) {
        if (lifetime_.ending() || gameNumber_ != game)
            return; // what the last one began (a box, the end, another game) closed the game
        emit(this->*landed)(shot);
    }
}

} // namespace game
