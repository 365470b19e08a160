// The first stage: the kind of game, and starting it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/frmMain.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

void frmMain::Option1_Click()
{
    ui.frameGame->hide();
    gameType = 1;
}

void frmMain::Option2_Click()
{
    ui.frameGame->hide();
    gameType = 2;
}

void frmMain::Option3_Click()
{
    ui.frameGame->show();
    ui.txtServer->setText(ui.Winsock->localIP());
    gameType = 2;
}

void frmMain::Command4_Click()
{
    if (ui.Option1->isChecked()) {
        ui.Winsock->close();
        ui.timer1->setEnabled(false);
        ui.lblStatus->hide();
        ui.Frame1->show();
        ui.lblState->show();
        ui.Command5->show();
        ui.frameType->hide();
        ui.frameField1->show();
        drawField();
        setComputerShips();
        opponentName = "Computer";
    } else if (ui.Option2->isChecked()) {
        ui.Winsock->close();
        ui.Winsock->setLocalPort(port);
        if (!ui.Winsock->listen()) {
            stopWaiting();
            message("Cannot wait for a client on port " + QString::number(port) + ": " +
                    ui.Winsock->errorString() + "\r\nIs another game already running on this computer?");
            return;
        }
        statusMessage = " Waiting for client computer";
        showWaiting(ui.lblStatus);
    } else if (ui.Option3->isChecked()) {
        ui.Winsock->close();
        if (ui.txtServer->text().isEmpty()) {
            message("Please indicate the server's IP or Host Name");
            return;
        }
        ui.Winsock->connectTo(ui.txtServer->text(), port);
        statusMessage = " Waiting for reply from the server";
        showWaiting(ui.lblStatus);
    }
}

void frmMain::connectionFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    stopWaiting();
    message("Cannot connect to " + ui.txtServer->text() + " on port " + QString::number(port) + ": " + reason);
}

void frmMain::showWaiting(QLabel* label)
{
    label->setText(statusMessage + " .");
    label->show();
    ui.timer1->setEnabled(true);
}

void frmMain::stopWaiting()
{
    ui.timer1->setEnabled(false);
    ui.lblStatus->hide();
}

void frmMain::timer1_Timer()
{
    for (QLabel* label : {ui.lblStatus, ui.lblState}) {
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
