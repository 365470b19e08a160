// The window's board procedures: the rules and whole-fleet tests on its own
// boards, and the drawing of boards and ships onto its surfaces.
#include "game/MainWindow.h"

#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

bool MainWindow::checkValidity(int x, int y, int dir, int mark) const
{
    return model::checkValidity(playerGrid, x, y, dir, mark);
}

void MainWindow::setComputerShips()
{
    model::setComputerShips(computerGrid, computerShips, services_.random);
}

bool MainWindow::allSet() const
{
    return playerShips.allSet();
}

// Looks only at the user's own fleet; computerFleetSunk() answers for the other side.
bool MainWindow::isOver() const
{
    return playerShips.allDead();
}

bool MainWindow::computerFleetSunk() const
{
    return computerShips.allDead();
}

// The fill changes only the surface's image, so refresh() follows it.
void MainWindow::drawField()
{
    gfx::fillBoard(ui.ownBoard->image(), pictures.tile);
    ui.ownBoard->refresh();
    ui.ownBoard->show();
}

// The user's board turns to water while the opponent's is covered with plain tiles, so any ships
// drawn earlier on either are painted over.
void MainWindow::drawWater()
{
    gfx::fillBoard(ui.ownBoard->image(), pictures.water);
    gfx::fillBoard(ui.opponentBoard->image(), pictures.tile);
    ui.ownBoard->refresh();
    ui.opponentBoard->refresh();
}

// No refresh is needed after the loop, since drawShip() refreshes the board for each ship.
void MainWindow::drawShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::shipClass* ship = playerShips.slot(slot))
            drawShip(*ship);
}

// Skips empty slots and dead ships, leaving those still afloat to be shown.
void MainWindow::revealComputerShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::shipClass* ship = computerShips.slot(slot); ship && !ship->isDead())
            drawOnOpponentBoard(*ship);
}

void MainWindow::drawShip(const model::shipClass& ship)
{
    gfx::drawShip(ui.ownBoard->image(), pictures, ship);
    ui.ownBoard->refresh();
}

void MainWindow::drawOnOpponentBoard(const model::shipClass& ship)
{
    gfx::drawShip(ui.opponentBoard->image(), pictures, ship);
    ui.opponentBoard->refresh();
}

// Goes from the cell to the ship's head on the player's grid, then from the head to the ship. A
// cell that leads to no ship gives an empty sprite.
gfx::Sprite MainWindow::sectionUnder(int x, int y) const
{
    const model::shipClass* ship = playerShips.shipWithHead(model::headSearch(playerGrid, x, y));
    if (!ship)
        return {};
    return gfx::sectionSprite(pictures, ship->length, ship->direction,
                              ship->sectionNumber(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

// Each timer event advances the fires by one tick. When tick() returns false the timer is switched
// off, and it stays off until something enables it again.
void MainWindow::fireAnim_Timer()
{
    if (!fireSpots.tick(*ui.ownBoard, pictures))
        ui.fireTimer->setEnabled(false);
}

// Unlike the fire timer, this one is not stopped from here.
void MainWindow::radarAnim_Timer()
{
    radarSweep.tick(*ui.radar, pictures);
}

} // namespace game
