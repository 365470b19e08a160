// Fleet placement: the ship chooser, the outline that follows the mouse over the
// own board, placing, turning and removing ships, and "Start".
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "game/BoardKeys.h"
#include "game/ChatPanel.h"
#include "game/BoardView.h"
#include "game/Controls.h"
#include "game/PlacementOutline.h"
#include "game/RadarView.h"
#include "game/ShipChooser.h"
#include "game/MainWindow.h"
#include "game/StatusLine.h"
#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
void MainWindow::onOwnBoardPressed(Qt::MouseButton button, QPointF at)
{
    if (button != Qt::LeftButton) {
        outline_->turn();
    } else if (const int length = chooser_->chosenLength(); length != 0) {
        if (!placeShip(length, at))
            return;
    } else {
        removeShipAt(outline_->removalFor(at));
        return;
    }
    ui->startButton->setEnabled(match_->fleetComplete());
}

bool MainWindow::placeShip(int length, QPointF at)
{
    const model::Cell head = outline_->headFor(at);
    switch (match_->placeShip(head, outline_->across() ? model::kHorizontal : model::kVertical, length)) {
    case match::Placement::NoneLeft:
        return false;
    case match::Placement::Invalid:
        message("Invalid position!");
        return false;
    case match::Placement::OutOfBounds:
        play("slap.wav");
        message("Out of bounds error");
        return false;
    case match::Placement::Placed:
        break;
    }
    play("slap.wav");
    const model::Ship& placed = *match_->ownFleet().shipWithHead(head);
    ownBoard_->drawShip(placed);
    for (const model::Cell& cell : placed.cells())
        ownBoard_->keys().cellChanged(cell);
    showShipsLeft(length);
    return true;
}

void MainWindow::removeShipAt(model::Cell cell)
{
    const auto ship = match_->removeShipAt(cell);
    if (!ship)
        return;
    for (const model::Cell& covered : ship->cells())
        gfx::putCell(ui->ownBoard->image(), covered.x, covered.y, pictures_.tile);
    showShipsLeft(ship->length);
    ui->ownBoard->refresh();
    ui->startButton->setEnabled(match_->fleetComplete());
    for (const model::Cell& covered : ship->cells())
        ownBoard_->keys().cellChanged(covered);
}

void MainWindow::showShipsLeft(int length)
{
    chooser_->showShipsLeft(length, match_->shipsLeft(length), ui->ownBoard->hasFocus());
}

void MainWindow::onStartClicked()
{
    openFire(false);
    radar_->startSweeping();
    chat_->showForPlay(match_->mode() == match::Mode::Network);
    if (match_->mode() == match::Mode::SinglePlayer)
        ui->bigShip->show();
    ui->shipChooser->hide();
    ui->opponentBoardPanel->show();
    // The own board takes no more clicks, as a disabled control would, but a
    // keyboard player may still walk it and hear what the opponent's shots did.
    stage_.placementOver = true;
    ui->ownBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    drawWater();
    outline_->hide();
    ui->ownBoard->refresh();

    // Play is on the opponent's board, where the focus stays from now on.
    ui->opponentBoard->setFocus();
    if (match_->mode() == match::Mode::SinglePlayer) {
        match_->startPlay();
        openFire(true);
        drawShips();
        ui->startButton->hide();
        status_->yourMove();
        return;
    }

    if (session_.start() == match::Readiness::PlayBegins) {
        // The opponent was ready first: this side fires first.
        status_->stopWaiting();
        showTurn();
    } else {
        status_->wait(StatusLine::Where::StatusLine, " " + opponentName() + " is still not ready, please wait");
    }
    drawShips();
    ui->startButton->hide();
}

} // namespace game
