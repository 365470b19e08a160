// The play stage: whose turn it is, the user's shots at the opponent's board,
// their explosion and splash, and the blinking status line.
#include <QLabel>

#include "game/MainWindow.h"
#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "net/Messages.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {
namespace {

using gfx::kCellPixels;
const QColor kLightBlue(166, 196, 240);
const QColor kTeal(0, 192, 192);

void setBackground(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

} // namespace

void MainWindow::changeTurn()
{
    playerTurn = !playerTurn;
    opponentTurn = !opponentTurn;
    ui.opponentBoard->setEnabled(!ui.opponentBoard->isEnabled());
    if (playerTurn) {
        ui.statusLine->setText("It is your turn!");
        ui.blinkTimer->setEnabled(true);
    } else {
        ui.statusLine->setText("It is " + opponentName + "'s turn!");
        ui.blinkTimer->setEnabled(false);
        setBackground(ui.statusLine, kLightBlue);
        if (gameType == 1)
            computerShoots();
    }
}

void MainWindow::field2_MouseDown(double x, double y)
{
    shotX = static_cast<std::int16_t>(x / kCellPixels);
    shotY = static_cast<std::int16_t>(y / kCellPixels);
    if (gameType == 2) {
        shootAtOpponent();
        return;
    }
    ui.opponentBoard->setEnabled(false);
    if (shotGrid.at(shotX, shotY) != 0) {
        ui.opponentBoard->setEnabled(true); // already fired at: the user keeps the turn
        return;
    }
    shotGrid.set(shotX, shotY, 1);
    const std::int16_t target = computerGrid.at(shotX, shotY);
    if (target > 0 && target < 5) {
        ui.explosionTimer->setEnabled(true);
        play("bang.wav");
        const model::Cell head = model::headSearch(computerGrid, shotX, shotY);
        bool sinks = false;
        for (int slot = 1; slot <= model::Fleet::kSlots; ++slot) {
            model::shipClass* ship = computerShips.slot(slot);
            if (ship && ship->headX == head.x && ship->headY == head.y && ship->cripple())
                sinks = true;
        }
        shotAnimations.explode(shotX, shotY, sinks);
    } else {
        ui.splashTimer->setEnabled(true);
        play("miss.wav");
        shotAnimations.splash(shotX, shotY);
    }
}

void MainWindow::shootAtOpponent()
{
    if (shotGrid.at(shotX, shotY) != 0)
        return;
    changeTurn(); // the move passes before the shot leaves
    shotGrid.set(shotX, shotY, 1);
    anyShotFired = true;
    awaitingResult = true;
    sendBytes(net::shotText(shotX, shotY));
}

void MainWindow::field2_MouseMove()
{
    if (ui.opponentBoard->cursor().shape() != Qt::BitmapCursor)
        ui.opponentBoard->setCursor(QCursor(QPixmap::fromImage(pictures.gunSight), pictures.gunSight.width() / 2,
                                     pictures.gunSight.height() / 2));
}

void MainWindow::hitAnim_Timer()
{
    const auto ended = shotAnimations.tickExplosions(*ui.opponentBoard, pictures);
    if (shotAnimations.explosions().empty())
        ui.explosionTimer->setEnabled(false);
    for (const gfx::ShotAnimation& explosion : ended) {
        if (ending())
            return;
        explosionEnded(explosion);
    }
}

void MainWindow::explosionEnded(const gfx::ShotAnimation& explosion)
{
    if (explosion.sinks) {
        play("sunk.wav");
        if (gameType == 1) {
            message("You sunk " + opponentName + "'s ship");
            if (ending())
                return;
            if (computerFleetSunk()) {
                message("You have defeated " + opponentName + "\r\nGreat Job!");
                endProgram();
                return;
            }
        }
    }
    if (gameType == 1) {
        ui.opponentBoard->setEnabled(true);
        changeTurn();
    }
}

void MainWindow::missAnim_Timer()
{
    const auto ended = shotAnimations.tickSplashes(*ui.opponentBoard, pictures);
    if (shotAnimations.splashes().empty())
        ui.splashTimer->setEnabled(false);
    if (gameType == 1 && !ended.empty()) {
        ui.opponentBoard->setEnabled(true);
        changeTurn();
    }
}

void MainWindow::turnTaggle_Timer()
{
    const bool teal = ui.statusLine->palette().color(QPalette::Window) == kTeal;
    setBackground(ui.statusLine, teal ? kLightBlue : kTeal);
}

} // namespace game
