// The play stage: whose turn it is, the user's shots at the opponent's board,
// their explosion and splash, the blinking status line, and the burning cells and
// the radar that run through play.
#include "game/BoardKeys.h"
#include "game/BoardView.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "game/StatusLine.h"
#include "gfx/BoardGeometry.h"
#include "platform/Announcer.h"
#include "platform/BlinkingLabel.h"
#include "platform/Surface.h"

namespace game {
namespace {

using gfx::kCellPixels;

} // namespace

void MainWindow::passTurn()
{
    match_->passTurn();
    showTurn();
}

void MainWindow::showTurn()
{
    openFire(match_->yourMove());
    if (match_->yourMove()) {
        status_->yourMove();
        return;
    }
    // The computer moves at once: its move is the news, not its turn.
    const bool singlePlayer = match_->mode() == match::Mode::SinglePlayer;
    status_->opponentsMove(opponentName(), !singlePlayer);
    if (singlePlayer)
        computerShoots();
}

void MainWindow::fireAt(double x, double y)
{
    const model::Cell cell{static_cast<int>(x / kCellPixels), static_cast<int>(y / kCellPixels)};
    if (!stage_.fireOpen) {
        announcer_->say("Not your move");
        return;
    }
    if (match_->mode() == match::Mode::Network) {
        if (session_.fireAt(cell))
            showTurn();
        else
            sayFiredAtAlready(cell);
        return;
    }
    const match::UserShot shot = match_->fireAtComputer(cell);
    if (shot == match::UserShot::AlreadyFired) {
        sayFiredAtAlready(cell);
        return;
    }
    openFire(false); // until the shot has landed
    showAnswerToScreenReader(cell);
    switch (shot) {
    case match::UserShot::AlreadyFired:
        return;
    case match::UserShot::Miss:
        opponentBoard_->splash(cell);
        play("miss.wav");
        return;
    case match::UserShot::Hit:
    case match::UserShot::Sinks:
        opponentBoard_->explode(cell, shot == match::UserShot::Sinks);
        play("bang.wav");
        return;
    }
}

void MainWindow::sayFiredAtAlready(model::Cell cell)
{
    // The user keeps the move.
    announcer_->say(BoardKeys::cellName(cell) + " was fired at already");
}

void MainWindow::showGunSight()
{
    if (ui->opponentBoard->cursor().shape() != Qt::BitmapCursor)
        ui->opponentBoard->setCursor(QCursor(QPixmap::fromImage(pictures_.gunSight), pictures_.gunSight.width() / 2,
                                            pictures_.gunSight.height() / 2));
}

void MainWindow::explosionEnded(const gfx::ShotAnimation& explosion)
{
    const bool singlePlayer = match_->mode() == match::Mode::SinglePlayer;
    if (explosion.sinks) {
        play("sunk.wav");
        if (singlePlayer) {
            message("You sunk " + opponentName() + "'s ship");
            if (ending())
                return;
            if (match_->computerFleetSunk()) {
                message("You have defeated " + opponentName() + "\r\nGreat Job!");
                if (!ending())
                    endOfGame(true);
                return;
            }
        }
    }
    if (singlePlayer)
        passTurn();
}

void MainWindow::splashEnded()
{
    if (match_->mode() == match::Mode::SinglePlayer)
        passTurn();
}

} // namespace game
