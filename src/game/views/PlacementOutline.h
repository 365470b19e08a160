#pragma once

#include <QPointF>

#include "model/Grid.h"

namespace platform {
class OutlineShape;
}

namespace game {

// The outline of the ship about to be placed, over the own board, in the board's
// pixels. It follows the mouse, held inside the board, or the keyboard's cursor
// with its head on the cursor cell, not held (a ship that runs off shows so); the
// right button or R turns it. Its shape tells the orientation: across when it is
// at least as wide as it is high.
class PlacementOutline {
public:
    explicit PlacementOutline(platform::OutlineShape& shape);

    // A ship of that length, across; it keeps its place until the mouse next moves.
    void showShip(int length);
    // "Clear": one cell, in red.
    void showRemoval();
    void follow(QPointF mouse);
    void putHeadOn(model::Cell cell);
    // No clamping until the next move.
    void turn();
    bool across() const { return width_ >= height_; }
    // The cell the ship's head takes for a click at `click`.
    model::Cell headFor(QPointF click) const;
    // The cell "Clear" takes a ship off for a click at `click`.
    model::Cell removalFor(QPointF click) const;
    void hide();

private:
    void apply();

    platform::OutlineShape& shape_;
    double left_ = 0, top_ = 0, width_ = 120, height_ = 30;
};

} // namespace game
