// Fleet placement: the ship chooser, the outline that follows the mouse over the
// own board, placing, turning and removing ships, and "Start".
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "game/MainWindow.h"
#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "net/Messages.h"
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

int counterValue(const QLabel* counter)
{
    return counter->text().left(1).toInt();
}

} // namespace

QLabel* MainWindow::counterFor(int length) const
{
    switch (length) {
    case 4: return ui.battleshipsLeft;
    case 3: return ui.cruisersLeft;
    case 2: return ui.submarinesLeft;
    default: return ui.destroyersLeft;
    }
}

QRadioButton* MainWindow::choiceFor(int length) const
{
    switch (length) {
    case 4: return ui.battleshipChoice;
    case 3: return ui.cruiserChoice;
    case 2: return ui.submarineChoice;
    default: return ui.destroyerChoice;
    }
}

void MainWindow::applyBoxGeometry()
{
    ui.placementOutline->setGeometry(static_cast<int>(std::lround(outlineLeft)), static_cast<int>(std::lround(outlineTop)),
                        static_cast<int>(outlineWidth), static_cast<int>(outlineHeight));
}

void MainWindow::chooseShip(int length)
{
    ui.placementOutline->setLineColour(kPanelColour);
    ui.selectionPreview->clear();
    const auto sections = gfx::shipSprites(pictures, length, model::kHorizontal);
    for (std::size_t k = 0; k < sections.size(); ++k)
        platform::maskedCopy(ui.selectionPreview->image(), kCellPixels * static_cast<int>(k), 0, kCellPixels, kCellPixels,
                             *sections[k].mask, *sections[k].picture, 0, 0);
    ui.selectionPreview->refresh();
    // Left and Top stay: the outline keeps its place until the mouse next moves.
    outlineWidth = kCellPixels * length;
    outlineHeight = kCellPixels;
    applyBoxGeometry();
}

void MainWindow::Option4_Click() { chooseShip(4); }
void MainWindow::Option5_Click() { chooseShip(3); }
void MainWindow::Option6_Click() { chooseShip(2); }
void MainWindow::Option7_Click() { chooseShip(1); }

void MainWindow::Option8_Click()
{
    ui.placementOutline->setLineColour(kRemovalColour);
    ui.selectionPreview->clear();
    gfx::putCell(ui.selectionPreview->image(), 0, 0, pictures.tile);
    ui.selectionPreview->refresh();
    outlineWidth = kCellPixels;
    outlineHeight = kCellPixels;
    applyBoxGeometry();
}

void MainWindow::field1_MouseMove(double x, double y)
{
    if (ui.placementOutline->isHidden())
        ui.placementOutline->show();
    outlineLeft = x - outlineWidth / 2;
    outlineTop = y - outlineHeight / 2;
    if (outlineLeft < 0)
        outlineLeft = 0;
    if (outlineTop < 0)
        outlineTop = 0;
    if (outlineLeft + outlineWidth > kBoardPixels)
        outlineLeft = kBoardPixels - outlineWidth;
    if (outlineTop + outlineHeight > kBoardPixels)
        outlineTop = kBoardPixels - outlineHeight;
    applyBoxGeometry();
}

void MainWindow::field1_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton) {
        std::swap(outlineWidth, outlineHeight); // turn the outline; no clamping until the next move
        applyBoxGeometry();
    } else {
        int slot = model::Fleet::kSlots;
        for (int n = 1; n < model::Fleet::kSlots; ++n) {
            if (!playerShips.slot(n)) {
                slot = n;
                break;
            }
        }
        int length = 0;
        if (ui.destroyerChoice->isChecked())
            length = 1;
        else if (ui.submarineChoice->isChecked())
            length = 2;
        else if (ui.cruiserChoice->isChecked())
            length = 3;
        else if (ui.battleshipChoice->isChecked())
            length = 4;

        if (length != 0) {
            if (!placeShip(slot, length, x, y))
                return;
        } else {
            removeShip(y);
        }
    }
    ui.startButton->setEnabled(allSet());
}

bool MainWindow::placeShip(int slot, int length, double x, double y)
{
    // The 10 pixels let the outline's edge stand a little before a cell boundary
    // and still take the cell after it.
    const bool horizontal = outlineWidth >= outlineHeight;
    const int column = horizontal ? cellOf(outlineLeft + 10) : cellOf(x);
    const int row = horizontal ? cellOf(y) : cellOf(outlineTop + 10);
    const int direction = horizontal ? model::kHorizontal : model::kVertical;

    if (!checkValidity(column, row, direction, length)) {
        message("Invalid position!");
        return false;
    }
    play("slap.wav");
    if (!model::fitsOnBoard(column, row, direction, length)) {
        message("Out of bounds error");
        return false;
    }
    if (ending())
        return false;

    model::shipClass& ship = playerShips.place(slot);
    ship.setValues(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                   static_cast<std::int16_t>(length), static_cast<std::int16_t>(direction));
    model::writeShip(playerGrid, ship);
    drawShip(ship);

    QLabel* counter = counterFor(length);
    setCounter(counter, counterValue(counter) - 1);
    if (counter->text().startsWith('0')) {
        choiceFor(length)->setEnabled(false);
        selectNextChoice();
    }
    return true;
}

void MainWindow::selectNextChoice()
{
    QRadioButton* next = ui.clearChoice;
    for (QRadioButton* choice : {ui.battleshipChoice, ui.cruiserChoice, ui.submarineChoice, ui.destroyerChoice}) {
        if (choice->isEnabled()) {
            next = choice;
            break;
        }
    }
    next->setFocus();
    next->setChecked(true);
}

void MainWindow::removeShip(double y)
{
    const int column = cellOf(outlineLeft + 10);
    const int row = cellOf(y);
    if (playerGrid.at(column, row) == 0)
        return;
    const int slot = playerShips.slotWithHead(model::headSearch(playerGrid, column, row));
    if (slot == 0)
        return;
    const model::shipClass ship = *playerShips.slot(slot);
    playerShips.release(slot);
    for (const model::Cell& cell : ship.cells()) {
        gfx::putCell(ui.ownBoard->image(), cell.x, cell.y, pictures.tile);
        playerGrid.set(cell.x, cell.y, 0);
    }
    choiceFor(ship.length)->setEnabled(true);
    QLabel* counter = counterFor(ship.length);
    setCounter(counter, counterValue(counter) + 1);
    ui.ownBoard->refresh();
}

void MainWindow::Command5_Click()
{
    ui.opponentBoard->setEnabled(false);
    ui.radarTimer->setEnabled(true);
    ui.radar->show();
    ui.chatInput->show();
    ui.chatInputTitle->show();
    if (gameType == 2) {
        ui.chatLog->show();
        ui.chatLogTitle->show();
    } else {
        ui.bigShip->show();
    }
    ui.shipChooser->hide();
    ui.opponentBoardPanel->show();
    ui.ownBoard->setEnabled(false);
    drawWater();
    ui.placementOutline->hide();
    ui.ownBoard->refresh();

    if (gameType != 2) {
        ui.opponentBoard->setEnabled(true);
        playerTurn = true;
        opponentTurn = false;
        drawShips();
        ui.startButton->hide();
        ui.chatLog->setEnabled(false);
        ui.chatInput->setEnabled(false);
        ui.statusLine->setText("It is your turn!");
        ui.blinkTimer->setEnabled(true);
        return;
    }

    sendBytes(net::kInfoReady);
    if (opponentTurn) {
        // The opponent was ready first: this side fires first.
        ui.waitingDotsTimer->setEnabled(false);
        opponentTurn = true;
        playerTurn = false;
        ui.opponentBoard->setEnabled(false);
        inPlay = true;
        changeTurn();
    } else {
        playerTurn = true;
        statusMessage = " " + opponentName + " is still not ready, please wait";
        showWaiting(ui.statusLine);
    }
    drawShips();
    ui.startButton->hide();
}

void MainWindow::setCounter(QLabel* counter, int value)
{
    counter->setText(QString::number(value) + " left");
}

} // namespace game
