// The first stage: the kind of game, and starting it.
#include <QLabel>
#include <QPushButton>

#include "game/Controls.h"
#include "game/GameTypePanel.h"
#include "game/MainWindow.h"
#include "game/PeerConnection.h"
#include "game/StatusLine.h"

namespace game {

// Only prepares the panel and the match for the choice; no connection is opened until Begin.
void MainWindow::onGameTypeChosen(GameTypePanel::Choice choice)
{
    if (choice == GameTypePanel::Choice::Client)
        gameType_->offerAddress(connection_->localIP());
    // Server and Client both give Network mode; the two part ways in onBeginClicked.
    match_->setMode(choice == GameTypePanel::Choice::SinglePlayer ? match::Mode::SinglePlayer : match::Mode::Network);
}

// Acts on the choice as it stands at the press. Only the game against the computer goes on to
// placement here; the network cases return while still waiting.
void MainWindow::onBeginClicked()
{
    const quint16 port = services_.port;
    switch (gameType_->choice()) {
    case GameTypePanel::Choice::SinglePlayer:
        connection_->close();
        status_->stopWaiting();
        match_->startAgainstComputer();
        showPlacement();
        return;
    case GameTypePanel::Choice::Server:
        // Failure is known at once, so the waiting line goes up only after listen succeeds; one
        // left by an earlier press is taken down.
        if (!connection_->listen(port)) {
            status_->stopWaiting();
            message("Cannot wait for a client on port " + QString::number(port) + ": " + connection_->errorString() +
                    "\r\nIs another game already running on this computer?");
            return;
        }
        status_->wait(StatusLine::Where::BelowGameType, " Waiting for client computer");
        return;
    case GameTypePanel::Choice::Client:
        connection_->close();
        if (gameType_->serverAddress().isEmpty()) {
            message("Please indicate the server's IP or Host Name");
            return;
        }
        // The reply comes later, so waiting is shown meanwhile; connectionFailed takes it down
        // again.
        connection_->connectTo(gameType_->serverAddress(), port);
        status_->wait(StatusLine::Where::BelowGameType, " Waiting for reply from the server");
        return;
    }
}

void MainWindow::connectionFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    status_->stopWaiting();
    message("Cannot connect to " + gameType_->serverAddress() + " on port " + QString::number(services_.port) + ": " +
            reason);
}

} // namespace game
