#pragma once

#include <QObject>
#include <QPointF>
#include <memory>

#include "model/Grid.h"

class QPushButton;

namespace gfx {
class PictureSet;
}

namespace match {
class Referee;
}

namespace game {

class BoardView;
class PlacementOutline;
class ShipChooser;
struct Services;

// Placing the fleet on the own board, by mouse or keys: the ship chosen, its
// outline over the board, ships put on and taken off by the referee's rules,
// Start enabled once the fleet is complete. Once play begins the board takes no
// more clicks, but a keyboard player may still walk it.
class PlacementController : public QObject {
    Q_OBJECT
public:
    PlacementController(match::Referee& referee, BoardView& board, ShipChooser& chooser, PlacementOutline& outline,
                        QPushButton& start, Services& services, const gfx::PictureSet& pictures, QObject* parent);

    // The board takes the focus the first time it shows in a game; later it stays
    // wherever the user left it.
    void focusBoardOnce();
    // Play begins: the fleet stays as it is.
    void finish();
    // Another game: nothing placed, the first ship chosen.
    void newGame();

private:
    void onPressed(Qt::MouseButton button, QPointF at);
    void placeWithKeys(model::Cell cell);
    bool placeShip(int length, QPointF at);
    void removeShipAt(model::Cell cell);
    void showShipsLeft(int length);
    bool placing() const;

    match::Referee& referee_;
    BoardView& board_;
    ShipChooser& chooser_;
    PlacementOutline& outline_;
    QPushButton& start_;
    Services& services_;
    const gfx::PictureSet& pictures_;
    // This game's placement, made afresh for each game.
    struct Progress {
        bool focused = false;
        bool over = false;
    };
    Progress progress_;
};

} // namespace game
