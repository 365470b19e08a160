// Drawing the boards and the ships onto the window's surfaces.
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::drawField()
{
    gfx::fillBoard(ui->ownBoard->image(), pictures_.tile);
    ui->ownBoard->refresh();
    ui->ownBoard->show();
}

void MainWindow::drawWater()
{
    gfx::fillBoard(ui->ownBoard->image(), pictures_.water);
    gfx::fillBoard(ui->opponentBoard->image(), pictures_.tile);
    ui->ownBoard->refresh();
    ui->opponentBoard->refresh();
}

void MainWindow::drawShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = match_.ownFleet().slot(slot))
            drawShip(*ship);
}

void MainWindow::revealComputerShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = match_.computerFleet().slot(slot); ship && !ship->isDead())
            drawOnOpponentBoard(*ship);
}

void MainWindow::drawShip(const model::Ship& ship)
{
    gfx::drawShip(ui->ownBoard->image(), pictures_, ship);
    ui->ownBoard->refresh();
}

void MainWindow::drawOnOpponentBoard(const model::Ship& ship)
{
    gfx::drawShip(ui->opponentBoard->image(), pictures_, ship);
    ui->opponentBoard->refresh();
}

gfx::Sprite MainWindow::sectionUnder(int x, int y) const
{
    const model::Ship* ship = match_.ownFleet().shipWithHead(model::headSearch(match_.ownGrid(), x, y));
    if (!ship)
        return {};
    return gfx::sectionSprite(pictures_, ship->length, ship->direction,
                              ship->sectionNumber(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

} // namespace game
