#pragma once

#include <QImage>
#include <QRadioButton>
#include <vector>

#include "game/MainWindow.h"
#include "model/shipClass.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace testing_support {

// A ship to place with the mouse: its head cell, direction and length.
struct Placement {
    int x, y, direction, length;
};

// A valid fleet, every ship apart from every other.
inline const std::vector<Placement> kFleet = {
    {0, 0, model::kHorizontal, 4}, {5, 0, model::kHorizontal, 3}, {0, 2, model::kVertical, 3},
    {2, 2, model::kHorizontal, 2}, {5, 2, model::kVertical, 2},   {7, 2, model::kHorizontal, 2},
    {9, 5, model::kHorizontal, 1}, {2, 9, model::kHorizontal, 1}, {4, 9, model::kHorizontal, 1},
    {6, 9, model::kHorizontal, 1},
};

// Drives the window's handlers the way the window system would.
class WindowDriver {
public:
    explicit WindowDriver(game::MainWindow& window) : w(window) {}

    void startSinglePlayer()
    {
        w.ui.singlePlayerChoice->setChecked(true);
        w.onBeginClicked();
    }

    QRadioButton* choice(int length) const
    {
        switch (length) {
        case 4: return w.ui.battleshipChoice;
        case 3: return w.ui.cruiserChoice;
        case 2: return w.ui.submarineChoice;
        default: return w.ui.destroyerChoice;
        }
    }

    // Moves the outline so that its head lies on (x, y), turned to `direction`, and clicks.
    void place(const Placement& ship)
    {
        choice(ship.length)->setChecked(true);
        const bool wantVertical = ship.direction == model::kVertical && ship.length > 1;
        if ((w.outlineWidth < w.outlineHeight) != wantVertical)
            w.onOwnBoardPressed(Qt::RightButton, 0, 0);
        // The outline is centred on the pointer: aim at the middle of the ship.
        const double along = 30.0 * ship.length / 2;
        const double x = wantVertical ? 30 * ship.x + 15 : 30 * ship.x + along;
        const double y = wantVertical ? 30 * ship.y + along : 30 * ship.y + 15;
        w.onOwnBoardMouseMove(x, y);
        w.onOwnBoardPressed(Qt::LeftButton, x, y);
    }

    void placeFleet(const std::vector<Placement>& fleet = kFleet)
    {
        for (const Placement& ship : fleet)
            place(ship);
    }

    // Ticks a running timer's handler, at most `times` times, while it runs.
    void tick(platform::Timer* timer, void (game::MainWindow::*handler)(), int times)
    {
        for (int i = 0; i < times && timer->enabled(); ++i)
            (w.*handler)();
    }

    // Runs the user's shot animation to its end (and the computer's reply inside it).
    void finishShotAnimation()
    {
        tick(w.ui.explosionTimer, &game::MainWindow::onExplosionTick, 19);
        tick(w.ui.splashTimer, &game::MainWindow::onSplashTick, 4);
    }

    void shootAt(int x, int y)
    {
        w.fireAt(30 * x + 15, 30 * y + 15);
        finishShotAnimation();
    }

    QImage cell(const platform::Surface* surface, int x, int y) const
    {
        return surface->image().copy(30 * x, 30 * y, 30, 30);
    }

    game::MainWindow& w;
};

} // namespace testing_support
