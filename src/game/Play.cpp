// The play stage: whose turn it is, the user's shots at the opponent's board,
// their explosion and splash, and the blinking status line.
#include <QLabel>

#include "game/frmMain.h"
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

void frmMain::changeTurn()
{
    playerTurn = !playerTurn;
    opponentTurn = !opponentTurn;
    ui.field2->setEnabled(!ui.field2->isEnabled());
    if (playerTurn) {
        ui.lblState->setText("It is your turn!");
        ui.turnTaggle->setEnabled(true);
    } else {
        ui.lblState->setText("It is " + opponentName + "'s turn!");
        ui.turnTaggle->setEnabled(false);
        setBackground(ui.lblState, kLightBlue);
        if (gameType == 1)
            compShoot();
    }
}

void frmMain::field2_MouseDown(double x, double y)
{
    shotX = static_cast<std::int16_t>(x / kCellPixels);
    shotY = static_cast<std::int16_t>(y / kCellPixels);
    if (gameType == 2) {
        shootAtOpponent();
        return;
    }
    ui.field2->setEnabled(false);
    if (shotGrid.at(shotX, shotY) != 0) {
        ui.field2->setEnabled(true); // already fired at: the user keeps the turn
        return;
    }
    shotGrid.set(shotX, shotY, 1);
    const std::int16_t target = computerGrid.at(shotX, shotY);
    if (target > 0 && target < 5) {
        ui.hitAnim->setEnabled(true);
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
        ui.missAnim->setEnabled(true);
        play("miss.wav");
        shotAnimations.splash(shotX, shotY);
    }
}

void frmMain::shootAtOpponent()
{
    if (shotGrid.at(shotX, shotY) != 0)
        return;
    changeTurn(); // the move passes before the shot leaves
    shotGrid.set(shotX, shotY, 1);
    anyShotFired = true;
    awaitingResult = true;
    sendBytes(net::shotText(shotX, shotY));
}

void frmMain::field2_MouseMove()
{
    if (ui.field2->cursor().shape() != Qt::BitmapCursor)
        ui.field2->setCursor(QCursor(QPixmap::fromImage(pictures.gunSight), pictures.gunSight.width() / 2,
                                     pictures.gunSight.height() / 2));
}

void frmMain::hitAnim_Timer()
{
    const auto ended = shotAnimations.tickExplosions(*ui.field2, pictures);
    if (shotAnimations.explosions().empty())
        ui.hitAnim->setEnabled(false);
    for (const gfx::ShotAnimation& explosion : ended) {
        if (ending())
            return;
        explosionEnded(explosion);
    }
}

void frmMain::explosionEnded(const gfx::ShotAnimation& explosion)
{
    if (explosion.sinks) {
        play("sunk.wav");
        if (gameType == 1) {
            message("You sunk " + opponentName + "'s ship");
            if (ending())
                return;
            if (isOverComp()) {
                message("You have defeated " + opponentName + "\r\nGreat Job!");
                endProgram();
                return;
            }
        }
    }
    if (gameType == 1) {
        ui.field2->setEnabled(true);
        changeTurn();
    }
}

void frmMain::missAnim_Timer()
{
    const auto ended = shotAnimations.tickSplashes(*ui.field2, pictures);
    if (shotAnimations.splashes().empty())
        ui.missAnim->setEnabled(false);
    if (gameType == 1 && !ended.empty()) {
        ui.field2->setEnabled(true);
        changeTurn();
    }
}

void frmMain::turnTaggle_Timer()
{
    const bool teal = ui.lblState->palette().color(QPalette::Window) == kTeal;
    setBackground(ui.lblState, teal ? kLightBlue : kTeal);
}

} // namespace game
