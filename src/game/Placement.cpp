// Fleet placement: the ship chooser, the outline that follows the mouse over the
// own board, placing, turning and removing ships, and "Start".
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "game/frmMain.h"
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

QLabel* frmMain::counterFor(int length) const
{
    switch (length) {
    case 4: return ui.lbl4;
    case 3: return ui.lbl5;
    case 2: return ui.lbl6;
    default: return ui.lbl7;
    }
}

QRadioButton* frmMain::choiceFor(int length) const
{
    switch (length) {
    case 4: return ui.Option4;
    case 3: return ui.Option5;
    case 2: return ui.Option6;
    default: return ui.Option7;
    }
}

void frmMain::applyBoxGeometry()
{
    ui.box->setGeometry(static_cast<int>(std::lround(boxLeft)), static_cast<int>(std::lround(boxTop)),
                        static_cast<int>(boxWidth), static_cast<int>(boxHeight));
}

void frmMain::chooseShip(int length)
{
    ui.box->setLineColour(kPanelColour);
    ui.picCurrent->clear();
    const auto sections = gfx::shipSprites(pictures, length, model::kHorizontal);
    for (std::size_t k = 0; k < sections.size(); ++k)
        platform::maskedCopy(ui.picCurrent->image(), kCellPixels * static_cast<int>(k), 0, kCellPixels, kCellPixels,
                             *sections[k].mask, *sections[k].picture, 0, 0);
    ui.picCurrent->refresh();
    // Left and Top stay: the outline keeps its place until the mouse next moves.
    boxWidth = kCellPixels * length;
    boxHeight = kCellPixels;
    applyBoxGeometry();
}

void frmMain::Option4_Click() { chooseShip(4); }
void frmMain::Option5_Click() { chooseShip(3); }
void frmMain::Option6_Click() { chooseShip(2); }
void frmMain::Option7_Click() { chooseShip(1); }

void frmMain::Option8_Click()
{
    ui.box->setLineColour(kRemovalColour);
    ui.picCurrent->clear();
    gfx::putCell(ui.picCurrent->image(), 0, 0, pictures.tile);
    ui.picCurrent->refresh();
    boxWidth = kCellPixels;
    boxHeight = kCellPixels;
    applyBoxGeometry();
}

void frmMain::field1_MouseMove(double x, double y)
{
    if (ui.box->isHidden())
        ui.box->show();
    boxLeft = x - boxWidth / 2;
    boxTop = y - boxHeight / 2;
    if (boxLeft < 0)
        boxLeft = 0;
    if (boxTop < 0)
        boxTop = 0;
    if (boxLeft + boxWidth > kBoardPixels)
        boxLeft = kBoardPixels - boxWidth;
    if (boxTop + boxHeight > kBoardPixels)
        boxTop = kBoardPixels - boxHeight;
    applyBoxGeometry();
}

void frmMain::field1_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton) {
        std::swap(boxWidth, boxHeight); // turn the outline; no clamping until the next move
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
        if (ui.Option7->isChecked())
            length = 1;
        else if (ui.Option6->isChecked())
            length = 2;
        else if (ui.Option5->isChecked())
            length = 3;
        else if (ui.Option4->isChecked())
            length = 4;

        if (length != 0) {
            if (!placeShip(slot, length, x, y))
                return;
        } else {
            removeShip(y);
        }
    }
    ui.Command5->setEnabled(allSet());
}

bool frmMain::placeShip(int slot, int length, double x, double y)
{
    // The 10 pixels let the outline's edge stand a little before a cell boundary
    // and still take the cell after it.
    const bool horizontal = boxWidth >= boxHeight;
    const int column = horizontal ? cellOf(boxLeft + 10) : cellOf(x);
    const int row = horizontal ? cellOf(y) : cellOf(boxTop + 10);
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

void frmMain::selectNextChoice()
{
    QRadioButton* next = ui.Option8;
    for (QRadioButton* choice : {ui.Option4, ui.Option5, ui.Option6, ui.Option7}) {
        if (choice->isEnabled()) {
            next = choice;
            break;
        }
    }
    next->setFocus();
    next->setChecked(true);
}

void frmMain::removeShip(double y)
{
    const int column = cellOf(boxLeft + 10);
    const int row = cellOf(y);
    if (playerGrid.at(column, row) == 0)
        return;
    const int slot = playerShips.slotWithHead(model::headSearch(playerGrid, column, row));
    if (slot == 0)
        return;
    const model::shipClass ship = *playerShips.slot(slot);
    playerShips.release(slot);
    for (const model::Cell& cell : ship.cells()) {
        gfx::putCell(ui.field1->image(), cell.x, cell.y, pictures.tile);
        playerGrid.set(cell.x, cell.y, 0);
    }
    choiceFor(ship.length)->setEnabled(true);
    QLabel* counter = counterFor(ship.length);
    setCounter(counter, counterValue(counter) + 1);
    ui.field1->refresh();
}

void frmMain::Command5_Click()
{
    ui.field2->setEnabled(false);
    ui.radarAnim->setEnabled(true);
    ui.radarPic->show();
    ui.txtReply->show();
    ui.lblReply->show();
    if (gameType == 2) {
        ui.txtReceive->show();
        ui.lblReceive->show();
    } else {
        ui.bigShip->show();
    }
    ui.Frame1->hide();
    ui.frameField2->show();
    ui.field1->setEnabled(false);
    drawWater();
    ui.box->hide();
    ui.field1->refresh();

    if (gameType != 2) {
        ui.field2->setEnabled(true);
        playerTurn = true;
        opponentTurn = false;
        drawShips();
        ui.Command5->hide();
        ui.txtReceive->setEnabled(false);
        ui.txtReply->setEnabled(false);
        ui.lblState->setText("It is your turn!");
        ui.turnTaggle->setEnabled(true);
        return;
    }

    sendBytes(net::kInfoReady);
    if (opponentTurn) {
        // The opponent was ready first: this side fires first.
        ui.timer1->setEnabled(false);
        opponentTurn = true;
        playerTurn = false;
        ui.field2->setEnabled(false);
        inPlay = true;
        changeTurn();
    } else {
        playerTurn = true;
        statusMessage = " " + opponentName + " is still not ready, please wait";
        showWaiting(ui.lblState);
    }
    drawShips();
    ui.Command5->hide();
}

void frmMain::setCounter(QLabel* counter, int value)
{
    counter->setText(QString::number(value) + " left");
}

} // namespace game
