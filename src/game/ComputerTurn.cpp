// The computer's move in a single-player game, as the user sees it.
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "gfx/ShipDrawing.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

void MainWindow::computerShoots()
{
    const match::ComputerShot shot = match_.computerShoots();
    sayShotAtUser(shot.cell, shot.outcome);
    if (shot.outcome == model::ShotOutcome::Miss) {
        gfx::putCell(ui->ownBoard->image(), shot.cell.x, shot.cell.y, pictures_.waterMiss);
    } else if (shot.outcome == model::ShotOutcome::Kayuk) {
        revealComputerShips();
        message("You have been defeated by " + opponentName() + "\r\nYou Suck!");
        endProgram();
        return;
    } else {
        startBurning(shot.cell.x, shot.cell.y);
    }
    passTurn();
    ui->ownBoard->refresh();
}

void MainWindow::startBurning(int x, int y)
{
    const auto burning = static_cast<std::int16_t>(platform::drawBelow(services_.random, 3) + 1);
    fireSpots_.take(x, y, burning, sectionUnder(x, y));
    ui->fireTimer->setEnabled(true);
}

} // namespace game
