// The connection to the other program: accepting or making it, reading every
// arrival, keeping an eye on the peer, and the end when it goes.
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "game/Controls.h"
#include "game/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/UserName.h"

namespace game {

net::Link::Clock MainWindow::now() const
{
    return services_.clock();
}

void MainWindow::onConnectionRequest(qintptr requestID)
{
    ui->socket->close(); // no more listening: a second client is never taken
    ui->socket->accept(requestID);
    session_.connectedAsServer();
    watchPeer();
}

void MainWindow::onConnected()
{
    session_.connectedAsClient();
    watchPeer();
    ui->waitingDotsTimer->setEnabled(false);
    ui->waitingStatus->hide();
    ui->gameTypePanel->hide();
    ui->ownBoardPanel->show();
    drawField();
    ui->shipChooser->show();
    ui->statusLine->show();
    ui->startButton->show();
    focusOwnBoardForPlacement();
}

void MainWindow::watchPeer()
{
    const auto& wire = session_.settings();
    peerWatch_.start(int(std::min(wire.heartbeat, wire.silenceLimit / 4).count()));
}

void MainWindow::checkOnPeer()
{
    session_.beat();
    if (ui->socket->bytesAvailable() > 0)
        session_.peerActive(now()); // it has spoken; we have not read it yet (a box is open)
    if (session_.peerGone(now()))
        onPeerLeft();
}

void MainWindow::onPeerBytes()
{
    // Bytes that come while a box of an earlier message is open are taken in by the
    // socket without a new arrival event, so read until nothing more is waiting.
    for (QByteArray data = ui->socket->getData(); !data.isEmpty() && !ending(); data = ui->socket->getData()) {
        session_.take(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), now());
        handleIncoming();
    }
}

void MainWindow::handleIncoming()
{
    // Messages are handled one after another in their order, each read against the
    // state the one before it left. Bytes taken in while a box of an earlier message
    // is open wait behind it: the loop that opened the box goes on with them.
    if (handlingIncoming_)
        return;
    handlingIncoming_ = true;
    while (!ending()) {
        const auto reaction = session_.next(now());
        if (!reaction)
            break;
        showReaction(*reaction);
    }
    handlingIncoming_ = false;
    if (ending())
        return;
    if (const auto due = session_.deliveryDue())
        deliveryTimer_.start(int(std::max<qint64>(0, (*due - now()).count())));
    else
        deliveryTimer_.stop();
}

void MainWindow::introduceOurselves()
{
    const QString name = askName();
    if (ending())
        return;
    session_.introduce(name.toStdU32String());
    drawField();
    ui->gameTypePanel->hide();
}

QString MainWindow::askName()
{
    QString name;
    while (name.isEmpty() && !ending())
        name = services_.dialogs.input("Please enter your name:", "Enter Name", defaultPlayerName());
    return name;
}

QString MainWindow::defaultPlayerName() const
{
    return QString::fromStdString(platform::fitUserName(services_.userName()));
}

void MainWindow::onPeerLeft()
{
    // The peer's socket closing and its silence may both report that it left.
    if (std::exchange(peerLeft_, true))
        return;
    peerWatch_.stop();
    message(opponentName() + " has quit his game!");
    endProgram();
}

} // namespace game
