// The first stage: the kind of game, and starting it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/Controls.h"
#include "game/MainWindow.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

void MainWindow::onSinglePlayerChosen()
{
    ui->serverAddressPanel->hide();
    match_.setMode(match::Mode::SinglePlayer);
}

void MainWindow::onServerChosen()
{
    ui->serverAddressPanel->hide();
    match_.setMode(match::Mode::Network);
}

void MainWindow::onClientChosen()
{
    ui->serverAddressPanel->show();
    ui->serverAddress->setText(ui->socket->localIP());
    match_.setMode(match::Mode::Network);
}

void MainWindow::onBeginClicked()
{
    const quint16 port = services_.port;
    if (ui->singlePlayerChoice->isChecked()) {
        ui->socket->close();
        ui->waitingDotsTimer->setEnabled(false);
        ui->waitingStatus->hide();
        ui->shipChooser->show();
        ui->statusLine->show();
        ui->startButton->show();
        ui->gameTypePanel->hide();
        ui->ownBoardPanel->show();
        drawField();
        match_.startAgainstComputer();
        focusOwnBoardForPlacement();
    } else if (ui->serverChoice->isChecked()) {
        ui->socket->close();
        ui->socket->setLocalPort(port);
        if (!ui->socket->listen()) {
            stopWaiting();
            message("Cannot wait for a client on port " + QString::number(port) + ": " + ui->socket->errorString() +
                    "\r\nIs another game already running on this computer?");
            return;
        }
        statusMessage_ = " Waiting for client computer";
        showWaiting(ui->waitingStatus);
    } else if (ui->clientChoice->isChecked()) {
        ui->socket->close();
        if (ui->serverAddress->text().isEmpty()) {
            message("Please indicate the server's IP or Host Name");
            return;
        }
        ui->socket->connectTo(ui->serverAddress->text(), port);
        statusMessage_ = " Waiting for reply from the server";
        showWaiting(ui->waitingStatus);
    }
}

void MainWindow::connectionFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    stopWaiting();
    message("Cannot connect to " + ui->serverAddress->text() + " on port " + QString::number(services_.port) + ": " +
            reason);
}

void MainWindow::showWaiting(QLabel* label)
{
    tell(label, statusMessage_ + " .");
    label->show();
    ui->waitingDotsTimer->setEnabled(true);
}

void MainWindow::stopWaiting()
{
    ui->waitingDotsTimer->setEnabled(false);
    ui->waitingStatus->hide();
}

void MainWindow::onWaitingDotsTick()
{
    for (QLabel* label : {ui->waitingStatus, static_cast<QLabel*>(ui->statusLine)}) {
        const QString text = label->text();
        if (text == statusMessage_ + " .")
            label->setText(statusMessage_ + " ..");
        else if (text == statusMessage_ + " ..")
            label->setText(statusMessage_ + " ...");
        else if (text == statusMessage_ + " ...")
            label->setText(statusMessage_ + " .");
    }
}

} // namespace game
