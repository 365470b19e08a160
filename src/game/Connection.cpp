// What the window shows of the connection: placement once the server has taken
// our knock, the name asked and given, and the end when the peer goes.
#include <QLabel>
#include <QPushButton>

#include "game/Controls.h"
#include "game/CutNotice.h"
#include "game/GameTypePanel.h"
#include "game/MainWindow.h"
#include "game/StatusLine.h"
#include "platform/Dialogs.h"
#include "platform/UserName.h"

namespace game {

void MainWindow::onConnected()
{
    status_->stopWaiting();
    gameType_->hide();
    ui->ownBoardPanel->show();
    drawField();
    ui->shipChooser->show();
    ui->statusLine->show();
    ui->startButton->show();
    focusOwnBoardForPlacement();
}

void MainWindow::introduceOurselves()
{
    const QString name = askName();
    // askName() can come back empty when the program is ending, and no introduction is sent then.
    if (ending())
        return;
    session_.introduce(name.toStdU32String());
    drawField();
    gameType_->hide();
}

QString MainWindow::askName()
{
    QString name;
    // An empty answer brings the question up again. Without the test of ending() the loop would go
    // on asking while the program closes.
    while (name.isEmpty() && !ending())
        name = services_.dialogs.input("Please enter your name:", "Enter Name", defaultPlayerName());
    return name;
}

QString MainWindow::defaultPlayerName() const
{
    return QString::fromStdString(platform::fitUserName(services_.userName()));
}

void MainWindow::onConnectionCut()
{
    connectionCut_ = true;
    openFire(false);
    // Whole seconds are shown: a count of 30500 becomes 30.
    cutNotice_->show(opponentName(), int(session_.settings().resumeLimit.count() / 1000));
}

void MainWindow::onConnectionResumed()
{
    connectionCut_ = false;
    cutNotice_->hide(opponentName());
    // The cut can come at any point of the game, so fire opens again only when the game is in play
    // and not ended, the move is the user's and no result is awaited.
    openFire(session_.inPlay() && match_->yourMove() && !session_.awaitingResult() && !stage_.ended);
}

void MainWindow::onPeerLeft()
{
    message(opponentName() + " has quit his game!");
    endProgram();
}

} // namespace game
