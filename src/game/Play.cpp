// The play stage: whose turn it is, the user's shots at the opponent's board,
// their explosion and splash, and the blinking status line.
#include <QLabel>

#include "game/frmMain.h"
#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "net/Messages.h"
#include "platform/Blit.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {
namespace {

using gfx::kCellPixels;
constexpr int kHitFrames = 19;
constexpr int kHitPitch = 32;
constexpr int kSplashFrames = 4;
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
        for (int slot = 1; slot <= model::Fleet::kSlots; ++slot) {
            model::shipClass* ship = computerShips.slot(slot);
            if (ship && ship->headX == head.x && ship->headY == head.y && ship->cripple())
                sunkPending = true;
        }
    } else {
        ui.missAnim->setEnabled(true);
        play("miss.wav");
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
    platform::maskedCopy(ui.field2->image(), kCellPixels * shotX, kCellPixels * shotY, kCellPixels, kCellPixels, pictures.hitMask,
                         pictures.hit, kHitPitch * shotAnimFrame, 0);
    ++shotAnimFrame;
    ui.field2->refresh();
    if (shotAnimFrame != kHitFrames)
        return;

    shotAnimFrame = 0;
    ui.hitAnim->setEnabled(false);
    gfx::putCell(ui.field2->image(), shotX, shotY, pictures.shipDead);
    ui.field2->refresh();
    if (sunkPending) {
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
        sunkPending = false;
    }
    if (gameType == 1) {
        ui.field2->setEnabled(true);
        changeTurn();
    }
}

void frmMain::missAnim_Timer()
{
    platform::plainCopy(ui.field2->image(), kCellPixels * shotX, kCellPixels * shotY, kCellPixels, kCellPixels, pictures.waterAnim,
                        kCellPixels * shotAnimFrame, 0);
    ++shotAnimFrame;
    ui.field2->refresh();
    if (shotAnimFrame != kSplashFrames)
        return;

    shotAnimFrame = 0;
    ui.missAnim->setEnabled(false);
    gfx::putCell(ui.field2->image(), shotX, shotY, pictures.waterMiss);
    ui.field2->refresh();
    if (gameType == 1) {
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
