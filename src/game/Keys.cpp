// Playing with the keyboard and a screen reader: the keys of each board act as
// the mouse does, and each cell is described by what the user knows of it.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "game/BoardAccessible.h"
#include "game/BoardKeys.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "gfx/BoardGeometry.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

QPointF centreOf(model::Cell cell)
{
    return {cell.x * gfx::kCellPixels + gfx::kCellPixels / 2.0, cell.y * gfx::kCellPixels + gfx::kCellPixels / 2.0};
}

} // namespace

void MainWindow::connectKeys()
{
    ownKeys_ = new BoardKeys(*ui->ownBoard, [this](model::Cell cell) { return describeOwnCell(cell); });
    opponentKeys_ = new BoardKeys(*ui->opponentBoard, [this](model::Cell cell) { return describeTargetCell(cell); });

    connect(ownKeys_, &BoardKeys::cursorMoved, this, [this](model::Cell cell) {
        if (ui->ownBoard->isEnabled())
            moveOutlineHeadTo(cell);
    });
    connect(ownKeys_, &BoardKeys::activated, this, [this](model::Cell cell) {
        if (!ending())
            placeWithKeys(cell);
    });
    connect(ownKeys_, &BoardKeys::turnPressed, this, [this] {
        if (!ending())
            onOwnBoardPressed(Qt::RightButton, 0, 0);
    });
    connect(ownKeys_, &BoardKeys::deletePressed, this, [this](model::Cell cell) {
        if (!ending())
            removeShipAt(cell);
    });
    connect(opponentKeys_, &BoardKeys::activated, this, [this](model::Cell cell) {
        if (!ending())
            fireAt(centreOf(cell).x(), centreOf(cell).y());
    });
    // A click moves the cursor too, so that keys go on from where the mouse was.
    for (auto [board, keys] : {std::pair{ui->ownBoard, ownKeys_}, std::pair{ui->opponentBoard, opponentKeys_}}) {
        connect(board, &platform::Surface::mousePressed, keys, [keys](Qt::MouseButton, QPointF at) {
            keys->moveCursor({int(at.x()) / gfx::kCellPixels, int(at.y()) / gfx::kCellPixels});
        });
    }
}

void MainWindow::moveOutlineHeadTo(model::Cell cell)
{
    // Not held inside the board as the mouse's outline is: a ship that runs off it shows so.
    outlineLeft_ = cell.x * gfx::kCellPixels;
    outlineTop_ = cell.y * gfx::kCellPixels;
    applyOutlineGeometry();
    ui->placementOutline->show();
}

void MainWindow::placeWithKeys(model::Cell cell)
{
    // As a left click with the outline's head on the cell.
    moveOutlineHeadTo(cell);
    onOwnBoardPressed(Qt::LeftButton, centreOf(cell).x(), centreOf(cell).y());
    ownKeys_->cellChanged(cell);
}

QString MainWindow::describeOwnCell(model::Cell cell) const
{
    switch (match_.ownCell(cell)) {
    case match::OwnCell::Empty: return "empty";
    case match::OwnCell::Ship: return "ship";
    case match::OwnCell::Miss: return "miss";
    case match::OwnCell::BurningShip: return "burning ship";
    }
    return {};
}

QString MainWindow::describeTargetCell(model::Cell cell) const
{
    switch (match_.targetCell(cell)) {
    case match::TargetCell::Unknown: return "unknown";
    case match::TargetCell::Miss: return "miss";
    case match::TargetCell::Hit: return "hit";
    }
    return {};
}

void MainWindow::parkFocus()
{
    // On the radar, which takes no keys: Qt would pass it on to the chat line, where
    // the next Enter would go unseen. The board takes it back with the move.
    ui->radar->setFocus();
    focusParked_ = true;
}

void MainWindow::setOpponentBoardEnabled(bool enabled)
{
    // The window's focus widget, not hasFocus(): the window need not be the active one.
    if (!enabled && focusWidget() == ui->opponentBoard)
        parkFocus();
    ui->opponentBoard->setEnabled(enabled);
    // Unless the user has moved it meanwhile, to the chat line say.
    if (enabled && std::exchange(focusParked_, false) && focusWidget() == ui->radar)
        ui->opponentBoard->setFocus();
}

void MainWindow::tell(QLabel* label, const QString& text)
{
    label->setText(text);
    // Said once for each new message; the waiting dots change the text but not the news.
    QAccessibleEvent news(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&news);
}

void MainWindow::focusOwnBoardForPlacement()
{
    // Once, when the board first shows: later it keeps wherever the user left it.
    if (placementFocused_ || !ui->ownBoard->isEnabled() || !ui->ownBoard->isVisibleTo(this))
        return;
    placementFocused_ = true;
    ownKeys_->placeCursor({0, 0});
    ui->ownBoard->setFocus();
}

} // namespace game
