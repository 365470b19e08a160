// Playing with the keyboard and a screen reader: the keys of each board act as
// the mouse does, and each cell is described by what the user knows of it.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "game/BoardAccessible.h"
#include "game/BoardKeys.h"
#include "game/BoardView.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "game/PlacementOutline.h"
#include "gfx/BoardGeometry.h"
#include "platform/Announcer.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

QString shipName(int length)
{
    static const char* const names[] = {"destroyer", "submarine", "cruiser", "battleship"};
    return length >= 1 && length <= 4 ? names[length - 1] : "ship";
}

QPointF centreOf(model::Cell cell)
{
    return {cell.x * gfx::kCellPixels + gfx::kCellPixels / 2.0, cell.y * gfx::kCellPixels + gfx::kCellPixels / 2.0};
}

} // namespace

void MainWindow::connectKeys()
{
    BoardKeys* ownKeys = &ownBoard_->keys();
    BoardKeys* opponentKeys = &opponentBoard_->keys();

    // In play the own board is only read: its keys place and take off nothing.
    connect(ownKeys, &BoardKeys::cursorMoved, this, [this](model::Cell cell) {
        if (!stage_.placementOver)
            outline_->putHeadOn(cell);
    });
    connect(ownKeys, &BoardKeys::activated, this, [this](model::Cell cell) {
        if (!ending() && !stage_.placementOver)
            placeWithKeys(cell);
    });
    connect(ownKeys, &BoardKeys::turnPressed, this, [this] {
        if (!ending() && !stage_.placementOver)
            onOwnBoardPressed(Qt::RightButton, {});
    });
    connect(ownKeys, &BoardKeys::deletePressed, this, [this](model::Cell cell) {
        if (!ending() && !stage_.placementOver)
            removeShipAt(cell);
    });
    connect(opponentKeys, &BoardKeys::activated, this, [this](model::Cell cell) {
        if (!ending())
            fireAt(centreOf(cell).x(), centreOf(cell).y());
    });
    // A click moves the cursor too, so that keys go on from where the mouse was;
    // the placement outline keeps following the mouse.
    for (auto [board, keys] : {std::pair{ui->ownBoard, ownKeys}, std::pair{ui->opponentBoard, opponentKeys}}) {
        connect(board, &platform::Surface::mousePressed, keys, [keys](Qt::MouseButton, QPointF at) {
            keys->placeCursor({int(at.x()) / gfx::kCellPixels, int(at.y()) / gfx::kCellPixels});
        });
    }
}

void MainWindow::placeWithKeys(model::Cell cell)
{
    // As a left click with the outline's head on the cell.
    outline_->putHeadOn(cell);
    onOwnBoardPressed(Qt::LeftButton, centreOf(cell));
}

QString MainWindow::describeOwnCell(model::Cell cell) const
{
    switch (match_->ownCell(cell)) {
    case match::OwnCell::Empty: return "empty";
    case match::OwnCell::Ship: return "ship";
    case match::OwnCell::Miss: return "miss";
    case match::OwnCell::BurningShip: return "burning ship";
    }
    return {};
}

QString MainWindow::describeTargetCell(model::Cell cell) const
{
    switch (match_->targetCell(cell)) {
    case match::TargetCell::Unknown: return "unknown";
    case match::TargetCell::Miss: return "miss";
    case match::TargetCell::Hit: return "hit";
    case match::TargetCell::Sunk: return "sunk";
    }
    return {};
}

void MainWindow::showAnswerToScreenReader(model::Cell cell)
{
    // A ship sunk changes every cell of it; the cell fired at is read out.
    const std::vector<model::Cell> ship = match_->sunkShipAt(cell);
    for (const model::Cell& changed : ship)
        opponentBoard_->keys().cellChanged(changed);
    if (ship.empty())
        opponentBoard_->keys().cellChanged(cell);
}

void MainWindow::sayShotAtUser(model::Cell cell, model::ShotOutcome outcome)
{
    ownBoard_->keys().cellChanged(cell);
    QString text = opponentName() + " fires at " + BoardKeys::cellName(cell) + ": ";
    if (outcome == model::ShotOutcome::Miss) {
        text += "miss";
    } else {
        const int length = match_->ownGrid().at(cell.x, cell.y) - 4; // a hit cell holds its ship's length + 4
        text += "hit, your " + shipName(length) + (outcome == model::ShotOutcome::Wound ? " burns" : " sinks");
    }
    announcer_->say(text);
}

void MainWindow::openFire(bool open)
{
    // Closed, the board lets the mouse through to its panel, as a disabled control
    // would (no click, no gun sight), but keeps the focus, so that a keyboard player
    // stays where the play is and hears the answer and the opponent's move there.
    open = open && !connectionCut_; // nothing is fired while the connection is cut
    stage_.fireOpen = open;
    ui->opponentBoard->setAttribute(Qt::WA_TransparentForMouseEvents, !open);
}

void MainWindow::focusOwnBoardForPlacement()
{
    // Once, when the board first shows: later it keeps wherever the user left it.
    if (stage_.placementFocused || stage_.placementOver || !ui->ownBoard->isVisibleTo(this))
        return;
    stage_.placementFocused = true;
    ownBoard_->keys().placeCursor({0, 0});
    ui->ownBoard->setFocus();
}

} // namespace game
