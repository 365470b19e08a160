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
#include "game/Controls.h"
#include "game/RadarView.h"
#include "game/ShipChooser.h"
#include "game/MainWindow.h"
#include "game/StatusLine.h"
#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "platform/Blit.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {
namespace {

using gfx::kBoardPixels;
using gfx::kCellPixels;
const QColor kPanelColour(166, 196, 240);
const QColor kRemovalColour(255, 0, 0);

int cellOf(double pixels)
{
    return static_cast<int>(std::floor(pixels / kCellPixels));
}

} // namespace

void MainWindow::applyOutlineGeometry()
{
    ui->placementOutline->setGeometry(static_cast<int>(std::lround(outlineLeft_)), static_cast<int>(std::lround(outlineTop_)),
                                     static_cast<int>(outlineWidth_), static_cast<int>(outlineHeight_));
}

void MainWindow::outlineShip(int length)
{
    ui->placementOutline->setLineColour(kPanelColour);
    // Left and Top stay: the outline keeps its place until the mouse next moves.
    outlineWidth_ = kCellPixels * length;
    outlineHeight_ = kCellPixels;
    applyOutlineGeometry();
}

void MainWindow::outlineRemoval()
{
    ui->placementOutline->setLineColour(kRemovalColour);
    outlineWidth_ = kCellPixels;
    outlineHeight_ = kCellPixels;
    applyOutlineGeometry();
}

void MainWindow::onOwnBoardMouseMove(double x, double y)
{
    if (ui->placementOutline->isHidden())
        ui->placementOutline->show();
    outlineLeft_ = std::clamp(x - outlineWidth_ / 2, 0.0, kBoardPixels - outlineWidth_);
    outlineTop_ = std::clamp(y - outlineHeight_ / 2, 0.0, kBoardPixels - outlineHeight_);
    applyOutlineGeometry();
}

void MainWindow::onOwnBoardPressed(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton) {
        std::swap(outlineWidth_, outlineHeight_); // turn the outline; no clamping until the next move
        applyOutlineGeometry();
    } else if (const int length = chooser_->chosenLength(); length != 0) {
        if (!placeShip(length, x, y))
            return;
    } else {
        removeShipAt({cellOf(outlineLeft_ + 10), cellOf(y)});
        return;
    }
    ui->startButton->setEnabled(match_.fleetComplete());
}

bool MainWindow::placeShip(int length, double x, double y)
{
    // The 10 pixels let the outline's edge stand a little before a cell boundary
    // and still take the cell after it.
    const bool horizontal = outlineWidth_ >= outlineHeight_;
    const model::Cell head{horizontal ? cellOf(outlineLeft_ + 10) : cellOf(x),
                           horizontal ? cellOf(y) : cellOf(outlineTop_ + 10)};
    switch (match_.placeShip(head, horizontal ? model::kHorizontal : model::kVertical, length)) {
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
    const model::Ship& placed = *match_.ownFleet().shipWithHead(head);
    drawShip(placed);
    for (const model::Cell& cell : placed.cells())
        ownKeys_->cellChanged(cell);
    showShipsLeft(length);
    return true;
}

void MainWindow::removeShipAt(model::Cell cell)
{
    const auto ship = match_.removeShipAt(cell);
    if (!ship)
        return;
    for (const model::Cell& covered : ship->cells())
        gfx::putCell(ui->ownBoard->image(), covered.x, covered.y, pictures_.tile);
    showShipsLeft(ship->length);
    ui->ownBoard->refresh();
    ui->startButton->setEnabled(match_.fleetComplete());
    for (const model::Cell& covered : ship->cells())
        ownKeys_->cellChanged(covered);
}

void MainWindow::showShipsLeft(int length)
{
    chooser_->showShipsLeft(length, match_.shipsLeft(length), ui->ownBoard->hasFocus());
}

void MainWindow::onStartClicked()
{
    openFire(false);
    radar_->startSweeping();
    chat_->showForPlay(match_.mode() == match::Mode::Network);
    if (match_.mode() == match::Mode::SinglePlayer)
        ui->bigShip->show();
    ui->shipChooser->hide();
    ui->opponentBoardPanel->show();
    ui->ownBoard->setEnabled(false);
    drawWater();
    ui->placementOutline->hide();
    ui->ownBoard->refresh();

    // Play is on the opponent's board, where the focus stays from now on.
    ui->opponentBoard->setFocus();
    if (match_.mode() == match::Mode::SinglePlayer) {
        match_.startPlay();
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
