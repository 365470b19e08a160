// The first stage: the kind of game, and starting it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/MainWindow.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

void MainWindow::Option1_Click()
{
    ui.serverAddressPanel->hide();
    gameType = 1;
}

void MainWindow::Option2_Click()
{
    ui.serverAddressPanel->hide();
    gameType = 2;
}

void MainWindow::Option3_Click()
{
    ui.serverAddressPanel->show();
    ui.serverAddress->setText(ui.socket->localIP());
    gameType = 2;
}

void MainWindow::Command4_Click()
{
    if (ui.singlePlayerChoice->isChecked()) {
        ui.socket->close();
        ui.waitingDotsTimer->setEnabled(false);
        ui.waitingStatus->hide();
        ui.shipChooser->show();
        ui.statusLine->show();
        ui.startButton->show();
        ui.gameTypePanel->hide();
        ui.ownBoardPanel->show();
        drawField();
        setComputerShips();
        opponentName = "Computer";
    } else if (ui.serverChoice->isChecked()) {
        ui.socket->close();
        ui.socket->setLocalPort(port);
        if (!ui.socket->listen()) {
            stopWaiting();
            message("Cannot wait for a client on port " + QString::number(port) + ": " +
                    ui.socket->errorString() + "\r\nIs another game already running on this computer?");
            return;
        }
        statusMessage = " Waiting for client computer";
        showWaiting(ui.waitingStatus);
    } else if (ui.clientChoice->isChecked()) {
        ui.socket->close();
        if (ui.serverAddress->text().isEmpty()) {
            message("Please indicate the server's IP or Host Name");
            return;
        }
        ui.socket->connectTo(ui.serverAddress->text(), port);
        statusMessage = " Waiting for reply from the server";
        showWaiting(ui.waitingStatus);
    }
}

void MainWindow::connectionFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    stopWaiting();
    message("Cannot connect to " + ui.serverAddress->text() + " on port " + QString::number(port) + ": " + reason);
}

void MainWindow::showWaiting(QLabel* label)
{
    label->setText(statusMessage + " .");
    label->show();
    ui.waitingDotsTimer->setEnabled(true);
}

void MainWindow::stopWaiting()
{
    ui.waitingDotsTimer->setEnabled(false);
    ui.waitingStatus->hide();
}

void MainWindow::timer1_Timer()
{
    for (QLabel* label : {ui.waitingStatus, ui.statusLine}) {
        const QString text = label->text();
        if (text == statusMessage + " .")
            label->setText(statusMessage + " ..");
        else if (text == statusMessage + " ..")
            label->setText(statusMessage + " ...");
        else if (text == statusMessage + " ...")
            label->setText(statusMessage + " .");
    }
}

} // namespace game
