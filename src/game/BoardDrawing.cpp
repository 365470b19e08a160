// Drawing the boards and the ships onto the window's surfaces.
#include "game/BoardView.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::drawField()
{
    ownBoard_->fill(pictures_.tile);
    ui->ownBoard->show();
}

void MainWindow::drawWater()
{
    ownBoard_->fill(pictures_.water);
    opponentBoard_->fill(pictures_.tile);
}

void MainWindow::drawShips()
{
    // Slots are numbered from 1, and one that yields no ship is passed over.
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = match_->ownFleet().slot(slot))
            ownBoard_->drawShip(*ship);
}

void MainWindow::revealComputerShips()
{
    // Dead ships are left out, so only those the user did not sink are added to the opponent's
    // board.
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = match_->computerFleet().slot(slot); ship && !ship->isDead())
            opponentBoard_->drawShip(*ship);
}

// Works through the ship's head: headSearch leads from the cell to a head on the grid, and the
// fleet is asked for the ship that has it. If there is none the sprite is empty; otherwise length,
// direction and section number choose the picture.
gfx::Sprite MainWindow::sectionUnder(int x, int y) const
{
    const model::Ship* ship = match_->ownFleet().shipWithHead(model::headSearch(match_->ownGrid(), x, y));
    if (!ship)
        return {};
    return gfx::sectionSprite(pictures_, ship->length, ship->direction,
                              ship->sectionNumber(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

} // namespace game
