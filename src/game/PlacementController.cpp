/*
 * Turns mouse presses and keys on the own board into placements and removals by the referee, then
 * brings the picture, the chooser's counts and the Start button into line with the result. Both
 * inputs share one path: activating a cell by key becomes a left press at its centre, and the turn
 * key becomes a right press. The referee holds the fleet, while this side keeps only two flags for
 * the current game. finish() closes placement and newGame() opens it again, reading its counts
 * from the referee, whose match must be the new one by then.
 */
#include "game/PlacementController.h"

#include <QPushButton>

#include "game/views/BoardKeys.h"
#include "game/views/BoardView.h"
#include "game/views/PlacementOutline.h"
#include "game/Services.h"
#include "game/views/ShipChooser.h"
#include "gfx/BoardGeometry.h"
#include "gfx/PictureSet.h"
#include "gfx/ShipDrawing.h"
#include "match/Referee.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/Sound.h"
#include "platform/Surface.h"

namespace game {
namespace {

// Column 3 gives three and a half cell widths; dividing by 2.0 keeps the half pixel of an odd cell
// size.
QPointF centreOf(model::Cell cell)
{
    return {cell.x * gfx::kCellPixels + gfx::kCellPixels / 2.0, cell.y * gfx::kCellPixels + gfx::kCellPixels / 2.0};
}

} // namespace

PlacementController::PlacementController(match::Referee& referee, BoardView& board, ShipChooser& chooser,
                                         PlacementOutline& outline, QPushButton& start, Services& services,
                                         const gfx::PictureSet& pictures, QObject* parent)
    : QObject(parent), referee_(referee), board_(board), chooser_(chooser), outline_(outline), start_(start),
      services_(services), pictures_(pictures)
{
    platform::Surface& surface = board_.surface();
    connect(&chooser_, &ShipChooser::shipChosen, this, [this](int length) { outline_.showShip(length); });
    connect(&chooser_, &ShipChooser::clearChosen, this, [this] { outline_.showRemoval(); });
    connect(&surface, &platform::Surface::mouseMoved, this, [this](QPointF at) { outline_.follow(at); });
    // Presses are not checked against progress_ as the keys are: finish() makes the surface
    // transparent to the mouse instead.
    connect(&surface, &platform::Surface::mousePressed, this, &PlacementController::onPressed);

    // The keys act as the mouse does; in play they place and take off nothing.
    BoardKeys* keys = &board_.keys();
    connect(keys, &BoardKeys::cursorMoved, this, [this](model::Cell cell) {
        if (!progress_.over)
            outline_.putHeadOn(cell);
    });
    connect(keys, &BoardKeys::activated, this, [this](model::Cell cell) {
        if (placing())
            placeWithKeys(cell);
    });
    connect(keys, &BoardKeys::turnPressed, this, [this] {
        // Any button but the left one turns the outline, and that branch never reads the position,
        // so an empty point will do.
        if (placing())
            onPressed(Qt::RightButton, {});
    });
    connect(keys, &BoardKeys::deletePressed, this, [this](model::Cell cell) {
        if (placing())
            removeShipAt(cell);
    });
}

bool PlacementController::placing() const
{
    return !services_.lifetime->ending() && !progress_.over;
}

void PlacementController::onPressed(Qt::MouseButton button, QPointF at)
{
    if (button != Qt::LeftButton) {
        outline_.turn();
    } else if (const int length = chooser_.chosenLength(); length != 0) {
        if (!placeShip(length, at))
            return;
    } else {
        // A chosen length of 0 means taking off instead of placing. removeShipAt sets the Start
        // button itself, hence the return.
        removeShipAt(outline_.removalFor(at));
        return;
    }
    start_.setEnabled(referee_.match().fleetComplete());
}

void PlacementController::placeWithKeys(model::Cell cell)
{
    // As a left click with the outline's head on the cell.
    outline_.putHeadOn(cell);
    // With no ship length chosen, this same press takes a ship off.
    onPressed(Qt::LeftButton, centreOf(cell));
}

bool PlacementController::placeShip(int length, QPointF at)
{
    const model::Cell head = outline_.headFor(at);
    switch (referee_.placeShip(head, outline_.across() ? model::kHorizontal : model::kVertical, length)) {
    // The only refusal without a sound or a message.
    case match::Placement::NoneLeft:
        return false;
    case match::Placement::Invalid:
        services_.dialogs->tell(tr("Invalid position!"));
        return false;
    case match::Placement::OutOfBounds:
        services_.sound->play("slap.wav");
        services_.dialogs->tell(tr("Out of bounds error"));
        return false;
    case match::Placement::Placed:
        break;
    }
    services_.sound->play("slap.wav");
    // The referee has just accepted a ship with this head, so the lookup finds one and can be
    // dereferenced.
    const model::Ship& placed = *referee_.match().ownFleet().shipWithHead(head);
    board_.drawShip(placed);
    for (const model::Cell& cell : placed.cells())
        board_.keys().cellChanged(cell);
    showShipsLeft(length);
    return true;
}

void PlacementController::removeShipAt(model::Cell cell)
{
    // The ship comes back from the referee because its cells are still needed below, to wipe the
    // picture and tell the keys. Any cell given may be empty, and then nothing changes.
    const auto ship = referee_.removeShipAt(cell);
    if (!ship)
        return;
    for (const model::Cell& covered : ship->cells())
        gfx::putCell(board_.surface().image(), covered.x, covered.y, pictures_.tile);
    showShipsLeft(ship->length);
    // The tiles were put straight into the image, so the surface has to be told to show them.
    board_.surface().refresh();
    start_.setEnabled(referee_.match().fleetComplete());
    for (const model::Cell& covered : ship->cells())
        board_.keys().cellChanged(covered);
}

void PlacementController::showShipsLeft(int length)
{
    chooser_.showShipsLeft(length, referee_.match().shipsLeft(length), board_.surface().hasFocus());
}

void PlacementController::focusBoardOnce()
{
    platform::Surface& surface = board_.surface();
    // isVisibleTo asks whether the board would show once its window does, so a window not yet
    // shown is no obstacle. A call made while the board is hidden leaves the flag unset, and a
    // later call can still take the focus.
    if (progress_.focused || progress_.over || !surface.isVisibleTo(surface.window()))
        return;
    progress_.focused = true;
    board_.keys().placeCursor({0, 0});
    surface.setFocus();
}

void PlacementController::finish()
{
    // The own board takes no more clicks, as a disabled control would, but a
    // keyboard player may still walk it and hear what the opponent's shots did.
    progress_.over = true;
    board_.surface().setAttribute(Qt::WA_TransparentForMouseEvents);
    // No more mouse moves reach the board, so the outline would otherwise stay where it last was.
    outline_.hide();
}

void PlacementController::newGame()
{
    // Clears both flags: the keys place ships again, and focusBoardOnce may take the focus once
    // more.
    progress_ = {};
    board_.surface().setAttribute(Qt::WA_TransparentForMouseEvents, false);
    start_.setEnabled(false);
    for (int length = 1; length <= 4; ++length)
        chooser_.showShipsLeft(length, referee_.match().shipsLeft(length), false);
    // Comes after the counts, so that the first choice is made with the new game's numbers
    // showing.
    chooser_.chooseFirst();
}

} // namespace game
