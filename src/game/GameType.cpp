// The first stage: the kind of game, and starting it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/Controls.h"
#include "game/MainWindow.h"
#include "game/PeerConnection.h"
#include "game/StatusLine.h"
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
    ui->serverAddress->setText(connection_->localIP());
    match_.setMode(match::Mode::Network);
}

void MainWindow::onBeginClicked()
{
    const quint16 port = services_.port;
    if (ui->singlePlayerChoice->isChecked()) {
        connection_->close();
        status_->stopWaiting();
        ui->shipChooser->show();
        ui->statusLine->show();
        ui->startButton->show();
        ui->gameTypePanel->hide();
        ui->ownBoardPanel->show();
        drawField();
        match_.startAgainstComputer();
        focusOwnBoardForPlacement();
    } else if (ui->serverChoice->isChecked()) {
        if (!connection_->listen(port)) {
            status_->stopWaiting();
            message("Cannot wait for a client on port " + QString::number(port) + ": " + connection_->errorString() +
                    "\r\nIs another game already running on this computer?");
            return;
        }
        status_->wait(StatusLine::Where::BelowGameType, " Waiting for client computer");
    } else if (ui->clientChoice->isChecked()) {
        connection_->close();
        if (ui->serverAddress->text().isEmpty()) {
            message("Please indicate the server's IP or Host Name");
            return;
        }
        connection_->connectTo(ui->serverAddress->text(), port);
        status_->wait(StatusLine::Where::BelowGameType, " Waiting for reply from the server");
    }
}

void MainWindow::connectionFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    status_->stopWaiting();
    message("Cannot connect to " + ui->serverAddress->text() + " on port " + QString::number(services_.port) + ": " +
            reason);
}

} // namespace game
