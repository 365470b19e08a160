// The connection to the other program: accepting or making it, the two status
// messages, the names, reading every arrival, and the end when the peer goes.
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "game/MainWindow.h"
#include "net/Cp1252.h"
#include "net/Messages.h"
#include "platform/Dialogs.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/UserName.h"

namespace game {

void MainWindow::sendBytes(std::string_view message)
{
    link_.send(message);
}

net::Link::Clock MainWindow::now() const
{
    return services_.clock();
}

net::Link MainWindow::newLink()
{
    return net::Link(services_.wire, [this](std::string bytes, net::Pacing pacing) {
        ui.socket->sendData(QByteArray(bytes.data(), qsizetype(bytes.size())), pacing == net::Pacing::Spaced);
    });
}

void MainWindow::Winsock_ConnectionRequest(qintptr requestID)
{
    ui.socket->close(); // no more listening: a second client is never taken
    ui.socket->accept(requestID);
    isServer = true;
    link_ = newLink(); // a connection of its own: nothing announced, nothing held
    watchPeer();
}

void MainWindow::Winsock_Connect()
{
    link_ = newLink();
    watchPeer();
    ui.waitingDotsTimer->setEnabled(false);
    ui.waitingStatus->hide();
    sendBytes(net::kStatusConnected);
    ui.gameTypePanel->hide();
    ui.ownBoardPanel->show();
    drawField();
    ui.shipChooser->show();
    ui.statusLine->show();
    ui.startButton->show();
}

void MainWindow::watchPeer()
{
    const auto& wire = link_.settings();
    peerWatch_.start(int(std::min(wire.heartbeat, wire.silenceLimit / 4).count()));
}

void MainWindow::checkOnPeer()
{
    link_.beat();
    if (ui.socket->bytesAvailable() > 0)
        link_.peerActive(now()); // it has spoken; we have not read it yet (a box is open)
    if (link_.peerGone(now()))
        Winsock_Close();
}

void MainWindow::Winsock_DataArrival()
{
    // Bytes that come while a box of an earlier message is open are taken in by the
    // socket without a new arrival event, so read until nothing more is waiting.
    for (QByteArray data = ui.socket->getData(); !data.isEmpty() && !ending(); data = ui.socket->getData())
        receive(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

void MainWindow::receive(std::string_view bytes)
{
    link_.take(bytes, now());
    handleIncoming();
}

net::Expected MainWindow::expectedNow() const
{
    return {
        .shot = inPlay && opponentTurn,
        .result = awaitingResult,
        .ready = gameType == 2 && !inPlay && !opponentTurn,
        .remain = lost,
    };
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
        const auto message = link_.next(expectedNow(), now());
        if (!message)
            break;
        dispatch(*message);
    }
    handlingIncoming_ = false;
    if (ending())
        return;
    if (const auto due = link_.deliveryDue())
        deliveryTimer_.start(int(std::max<qint64>(0, (*due - now()).count())));
    else
        deliveryTimer_.stop();
}

void MainWindow::dispatch(const std::string& message)
{
    // The status texts belong to the handshake only: later, a peer cannot make us
    // ask for the name again or wipe the board with them.
    const bool handshaking = !introduced;
    if (handshaking && isServer && message == net::kStatusConnected) {
        ui.waitingDotsTimer->setEnabled(false);
        ui.shipChooser->show();
        ui.statusLine->show();
        ui.startButton->show();
        ui.waitingStatus->hide();
        sendBytes(net::kStatusGotit);
        introduceOurselves();
    } else if (handshaking && !isServer && message == net::kStatusGotit) {
        link_.announce(); // before our name: see net/Framing.h
        introduceOurselves();
    } else {
        parse(message);
    }
}

void MainWindow::introduceOurselves()
{
    introduced = true;
    const QString name = askName();
    if (ending())
        return;
    sendBytes(net::userText(net::encodeCp1252(name.toStdU32String())));
    drawField();
    ui.gameTypePanel->hide();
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

void MainWindow::Winsock_Close()
{
    // The peer's socket closing and its silence may both report that it left.
    if (std::exchange(peerLeft_, true))
        return;
    peerWatch_.stop();
    message(opponentName + " has quit his game!");
    endProgram();
}

} // namespace game
