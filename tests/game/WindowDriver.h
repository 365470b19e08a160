#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <vector>

#include "shell/MainWindow.h"
#include "model/Ship.h"
#include "support/Fleet.h"
#include "support/GridCells.h"
#include "support/WindowWidgets.h"

namespace testing_support {

// Acts on the window as the window system does: clicks, mouse moves and presses on
// the boards (in the drawing area's pixels), and timer ticks.
class WindowDriver {
public:
    explicit WindowDriver(game::MainWindow& window) : w(window), ui(window) {}

    static void mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // A press or move at a point of a board's drawing area. A disabled board ignores it.
    static void press(platform::Surface* board, double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(board, QEvent::MouseButtonPress, QPointF(x, y) + framed, button);
        mouse(board, QEvent::MouseButtonRelease, QPointF(x, y) + framed, button);
    }
    static void move(platform::Surface* board, double x, double y)
    {
        mouse(board, QEvent::MouseMove, QPointF(x, y) + framed, Qt::NoButton);
    }

    void startSinglePlayer()
    {
        ui.singlePlayerChoice->setChecked(true);
        ui.beginButton->click();
    }

    QRadioButton* choice(int length) const
    {
        switch (length) {
        case 4: return ui.battleshipChoice;
        case 3: return ui.cruiserChoice;
        case 2: return ui.submarineChoice;
        default: return ui.destroyerChoice;
        }
    }

    bool outlineVertical() const
    {
        const QRect outline = ui.placementOutline->geometry();
        return outline.width() < outline.height();
    }

    // Moves the outline so that its head lies on (x, y), turned to `direction`, and clicks.
    void place(const Placement& ship)
    {
        choice(ship.length)->setChecked(true);
        const bool wantVertical = ship.direction == model::kVertical && ship.length > 1;
        if (outlineVertical() != wantVertical)
            press(ui.ownBoard, 0, 0, Qt::RightButton);
        // The outline is centred on the pointer: aim at the middle of the ship.
        const double along = 30.0 * ship.length / 2;
        const double x = wantVertical ? 30 * ship.x + 15 : 30 * ship.x + along;
        const double y = wantVertical ? 30 * ship.y + along : 30 * ship.y + 15;
        move(ui.ownBoard, x, y);
        press(ui.ownBoard, x, y);
    }

    void placeFleet(const std::vector<Placement>& fleet = kFleet)
    {
        for (const Placement& ship : fleet)
            place(ship);
    }

    // Ticks a timer, at most `times` times, while it runs.
    static void tick(platform::Timer* timer, int times)
    {
        for (int i = 0; i < times && timer->enabled(); ++i)
            timer->tick();
    }

    // Runs the user's shot animation to its end (and the computer's reply inside it).
    void finishShotAnimation()
    {
        tick(ui.explosionTimer, 19);
        tick(ui.splashTimer, 4);
    }

    // Fires at a cell of the opponent's board.
    void fireAt(int x, int y) { press(ui.opponentBoard, 30 * x + 15, 30 * y + 15); }

    void shootAt(int x, int y)
    {
        fireAt(x, y);
        finishShotAnimation();
    }

    // Cells to fire at, one a turn, in a game the computer wins: `first`, then the
    // computer's water, then its ships, never a cell of `spared` (by default its last
    // ship cell, so that the user cannot win).
    std::vector<model::Cell> shotsTheComputerOutlasts(std::vector<model::Cell> first = {},
                                                      std::vector<model::Cell> spared = {}) const
    {
        const model::Grid& fleet = w.match().computerGrid();
        std::vector<model::Cell> ships = shipCells(fleet);
        if (spared.empty())
            spared.push_back(ships.back());
        std::vector<model::Cell> shots = std::move(first);
        for (const auto& cells : {waterCells(fleet), ships})
            for (const model::Cell& cell : cells)
                if (std::find(shots.begin(), shots.end(), cell) == shots.end() &&
                    std::find(spared.begin(), spared.end(), cell) == spared.end())
                    shots.push_back(cell);
        return shots;
    }

    // Fires at the cells in order, a whole turn each, while the user has the move;
    // `afterTurn` runs after each turn, the computer's reply included.
    void shootInTurn(const std::vector<model::Cell>& cells, const std::function<void()>& afterTurn = {})
    {
        for (const model::Cell& cell : cells) {
            if (!ui.opponentBoardTakesShots())
                return;
            shootAt(cell.x, cell.y);
            if (afterTurn)
                afterTurn();
        }
    }

    static QImage cell(const platform::Surface* surface, int x, int y)
    {
        return surface->image().copy(30 * x, 30 * y, 30, 30);
    }

    game::MainWindow& w;
    WindowWidgets ui;

private:
    static inline const QPointF framed{platform::Surface::kFrame, platform::Surface::kFrame};
};

} // namespace testing_support
