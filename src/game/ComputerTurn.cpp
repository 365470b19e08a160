// The computer's move in a single-player game, as the user sees it.
#include "game/BoardView.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::computerShoots()
{
    // The match plays the shot; what follows works from the returned cell and outcome.
    const match::ComputerShot shot = match_->computerShoots();
    sayShotAtUser(shot.cell, shot.outcome);
    if (shot.outcome == model::ShotOutcome::Miss) {
        ownBoard_->markMiss(shot.cell);
    } else if (shot.outcome == model::ShotOutcome::Kayuk) {
        // The game is lost here, so the branch returns before passTurn().
        revealComputerShips();
        message("You have been defeated by " + opponentName() + "\r\nYou Suck!");
        // Asked after the message, as the program may have begun to end in the meantime.
        if (!ending())
            endOfGame(false);
        return;
    } else {
        startBurning(shot.cell);
    }
    passTurn();
    ownBoard_->refresh();
}

void MainWindow::startBurning(model::Cell cell)
{
    // Adding one turns a draw of 0, 1 or 2 into 1, 2 or 3.
    const auto burning = static_cast<std::int16_t>(platform::drawBelow(services_.random, 3) + 1);
    ownBoard_->startBurning(cell, burning, sectionUnder(cell.x, cell.y));
}

} // namespace game
