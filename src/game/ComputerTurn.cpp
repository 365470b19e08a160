// The computer's shot in a single-player game: its aim chooses the cell, the
// shot lands on the user's fleet, and the window shows what it did.
#include "game/MainWindow.h"
#include "model/Shot.h"
#include "gfx/ShipDrawing.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

void MainWindow::computerShoots()
{
    const model::Cell cell = computerAim.takeShot(services_.random);
    const model::ShotReport report = model::applyShot(playerGrid, playerShips, cell.x, cell.y);

    if (report.outcome == model::ShotOutcome::Miss) {
        gfx::putCell(ui.ownBoard->image(), cell.x, cell.y, pictures.waterMiss);
        computerAim.learnMiss();
    } else if (report.outcome == model::ShotOutcome::Kayuk) {
        revealComputerShips();
        message("You have been defeated by " + opponentName + "\r\nYou Suck!");
        endProgram();
        return;
    } else {
        if (report.ship)
            computerAim.learnHit(cell, *report.ship, report.outcome == model::ShotOutcome::Dead, services_.random);
        startBurning(cell.x, cell.y);
    }
    changeTurn();
    ui.ownBoard->refresh();
}

void MainWindow::startBurning(int x, int y)
{
    const auto burning = static_cast<std::int16_t>(platform::drawBelow(services_.random, 3) + 1);
    fireSpots.take(x, y, burning, sectionUnder(x, y));
    ui.fireTimer->setEnabled(true);
}

} // namespace game
