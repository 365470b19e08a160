/*
 * Feeds what the socket, the door and the timer report, stamped with the clock's time, to the
 * rules and performs the actions they answer with, in order. Each event takes the same path: a
 * handler calls one method of the rules, carryOut visits the actions, and wakeWhenDue sets the one
 * timer afresh. The path can nest, since a Deliver action emits arrived() and then carries out a
 * list of its own inside the outer one. Once the program is ending, the handlers and the signals
 * fall silent, but actions on the sockets still run.
 */
#include "game/PeerConnection.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "match/ConnectionRules.h"
#include "net/Framing.h"
#include "platform/Door.h"
#include "platform/Lifetime.h"
#include "platform/Socket.h"

namespace game {
namespace {

// Each caller at the door: how long it may take to ask, what it may say before
// its request ends; and how many may wait at once.
constexpr platform::Door::Limits kDoorLimits{
    .patienceMs = 5000, .requestBytes = 128, .callers = 64, .endOfMessage = net::kEndOfMessage};

std::string_view view(const QByteArray& bytes)
{
    // The view borrows the array's bytes, so the array must outlive the call that reads it.
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

PeerConnection::PeerConnection(platform::Socket& socket, match::ConnectionRules& rules,
                               const platform::Lifetime& lifetime, Clock clock, QObject* parent)
    : QObject(parent), socket_(socket), rules_(rules), lifetime_(lifetime), now_(std::move(clock))
{
    setObjectName("connection");
    socket_.setObjectName("socket"); // tests find it as they find the controls
    connect(&socket_, &platform::Socket::failed, this, unlessEnding(&PeerConnection::onFailed));
    connect(&socket_, &platform::Socket::connectionRequest, this, unlessEnding(&PeerConnection::onConnectionRequest));
    connect(&socket_, &platform::Socket::connected, this, unlessEnding(&PeerConnection::onConnected));
    connect(&socket_, &platform::Socket::dataArrival, this, unlessEnding(&PeerConnection::onPeerBytes));
    connect(&socket_, &platform::Socket::closed, this, unlessEnding(&PeerConnection::onClosed));
    wake_.setSingleShot(true);
    // Qt's default coarse timer may be 5 percent off, 50 ms in a one-second wait.
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, unlessEnding(&PeerConnection::onWake));
}

net::Link::Write PeerConnection::writingTo(platform::Socket& socket)
{
    // The function keeps a reference to the socket, which must therefore outlive whoever holds the
    // function.
    return [&socket](std::string bytes, net::Pacing pacing) {
        socket.sendData(QByteArray::fromStdString(bytes), pacing == net::Pacing::Spaced);
    };
}

bool PeerConnection::ending() const
{
    return lifetime_.ending();
}

bool PeerConnection::listen(quint16 port)
{
    rules_.listening(port);
    socket_.close();
    socket_.setLocalPort(port);
    return socket_.listen();
}

QString PeerConnection::errorString() const
{
    return socket_.errorString();
}

void PeerConnection::connectTo(const QString& host, quint16 port)
{
    // A connection is tried only if the rules answer with a Knock.
    carryOut(rules_.knockAt(host.toStdString(), port));
}

void PeerConnection::close()
{
    socket_.close();
}

QString PeerConnection::localIP() const
{
    return socket_.localIP();
}

void PeerConnection::shutDown()
{
    // Neither carryOut asks whether the program is ending, so a goodbye can still go out when it
    // is.
    carryOut(rules_.leave());
}

void PeerConnection::onConnectionRequest(qintptr requestId)
{
    socket_.close(); // no more listening: a second client is never taken
    socket_.accept(requestId);
    tell(&PeerConnection::clientCame);
    carryOut(rules_.connectedAsServer(now_()));
}

void PeerConnection::onConnected()
{
    carryOut(rules_.connectedAsClient(now_()));
}

void PeerConnection::onFailed()
{
    carryOut(rules_.connectFailed(now_()));
}

void PeerConnection::onClosed()
{
    // Read before the rules hear of the close, so that the peer's last bytes are judged with it;
    // the local keeps them alive for the view.
    const QByteArray unread = socket_.getData();
    carryOut(rules_.closed(view(unread), now_()));
}

void PeerConnection::onPeerBytes()
{
    // Bytes that come while an earlier arrival is still being handled are taken in
    // by the socket without a new arrival event, so read until nothing more waits.
    for (QByteArray data = socket_.getData(); !data.isEmpty() && !ending(); data = socket_.getData())
        carryOut(rules_.bytesIn(view(data), now_()));
}

void PeerConnection::onWake()
{
    if (socket_.bytesAvailable() > 0)
        onPeerBytes(); // the peer has spoken, and no arrival was reported for it
    // Asked again, since handling the waiting bytes may have ended the program. They go before the
    // tick so that the rules don't judge the time with the peer's words still unread.
    if (!ending())
        carryOut(rules_.tick(now_()));
}

void PeerConnection::onReturn(QTcpSocket* caller, const QByteArray& request, const QByteArray& rest)
{
    // The socket is taken over first, because the actions that the rules answer with work on
    // socket_.
    socket_.takeOver(caller);
    carryOut(rules_.returned(view(request), view(rest), now_()));
}

void PeerConnection::carryOut(const match::ConnectionActions& actions)
{
    for (const match::ConnectionAction& action : actions)
        carryOut(action);
    wakeWhenDue();
}

void PeerConnection::carryOut(const match::ConnectionAction& action)
{
    using namespace match::connection;
    // One overload for each kind of action: std::visit does not compile when a kind has none.
    struct Doer {
        PeerConnection& c;
        void operator()(const Connected&) const { c.tell(&PeerConnection::connected); }
        void operator()(const Failed&) const { c.tell(&PeerConnection::failed, c.socket_.errorString()); }
        void operator()(const Knock& knock) const { c.socket_.connectTo(QString::fromStdString(knock.host), knock.port); }
        void operator()(const CloseSocket&) const { c.socket_.close(); }
        void operator()(const Cut&) const { c.tell(&PeerConnection::cut); }
        void operator()(const TimeLeft& left) const { c.tell(&PeerConnection::cutTimeLeft, left.seconds); }
        void operator()(const Resumed&) const { c.tell(&PeerConnection::resumed); }
        void operator()(const PeerLeft&) const { c.tell(&PeerConnection::peerLeft); }
        void operator()(const Deliver&) const { c.deliver(); }
        void operator()(const OpenDoor& door) const { c.openDoor(door.port); }
        void operator()(const CloseDoor&) const
        {
            // Null until the first OpenDoor.
            if (c.door_)
                c.door_->close();
        }
        void operator()(const FlushAndClose&) const { c.socket_.flushAndClose(); }
        void operator()(const Farewell& farewell) const
        {
            // Goes to the address in the action and not through socket_, so it does not depend on
            // that connection.
            platform::Socket::sendOnce(QString::fromStdString(farewell.host), farewell.port,
                                       QByteArray::fromStdString(farewell.bytes));
        }
    };
    std::visit(Doer{*this}, action);
}

void PeerConnection::deliver()
{
    // Checked before beginDelivery, never between the two calls: endDelivery follows even when a
    // handler of arrived() ends the program.
    if (ending())
        return;
    rules_.beginDelivery();
    emit arrived();
    carryOut(rules_.endDelivery(now_()));
}

void PeerConnection::openDoor(quint16 port)
{
    // A client that comes with this connection's token takes the place of the
    // one that was cut. Anything else is turned away, as a second client always was.
    door_ = new platform::Door(kDoorLimits, [this](std::string_view request) { return rules_.admits(request); }, this);
    door_->setObjectName("door");
    // Connected before the door listens, so that no caller can enter unheard.
    connect(door_, &platform::Door::entered, this, unlessEnding(&PeerConnection::onReturn));
    door_->listen(port);
}

void PeerConnection::wakeWhenDue()
{
    const auto due = rules_.nextWake();
    if (!due) {
        wake_.stop();
        return;
    }
    // Due at 12000 with the clock at 9500 waits 2500 ms; due at 9000 would give -500, so it
    // becomes 0 and fires as soon as the event loop runs. Starting a running timer replaces its
    // earlier wait.
    wake_.start(int(std::max<qint64>(0, (*due - now_()).count())));
}

} // namespace game
