#include "game/PeerConnection.h"

#include <algorithm>
#include <utility>

#include "net/Framing.h"
#include "net/Messages.h"
#include "platform/Door.h"
#include "platform/Lifetime.h"
#include "platform/Socket.h"

namespace game {
namespace {

// The client knocks again after these waits, the last one over and over.
constexpr int kKnockDelaysMs[] = {250, 500, 1000, 2000};
// Each caller at the door: how long it may take to ask, what it may say before
// its request ends; and how many may wait at once.
constexpr platform::Door::Limits kDoorLimits{
    .patienceMs = 5000, .requestBytes = 128, .callers = 64, .endOfMessage = net::kEndOfMessage};

// How long a client leaving while cut waits for its last knock to be taken, and
// again for its goodbye to leave.
constexpr int kFarewellWaitMs = 1000;

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

PeerConnection::PeerConnection(platform::Socket& socket, match::NetworkSession& session,
                               const platform::Lifetime& lifetime, Clock clock, QObject* parent)
    : QObject(parent), session_(session), lifetime_(lifetime), now_(std::move(clock)), socket_(&socket)
{
    setObjectName("connection");
    attach(socket_);
    deliveryTimer_.setSingleShot(true);
    connect(&deliveryTimer_, &QTimer::timeout, this, unlessEnding(&PeerConnection::handleIncoming));
    connect(&peerWatch_, &QTimer::timeout, this, unlessEnding(&PeerConnection::checkOnPeer));
    connect(&cutClock_, &QTimer::timeout, this, unlessEnding(&PeerConnection::tickCut));
    knockTimer_.setSingleShot(true);
    connect(&knockTimer_, &QTimer::timeout, this, unlessEnding(&PeerConnection::knockAgain));
}

void PeerConnection::attach(platform::Socket* socket)
{
    socket->setObjectName("socket"); // tests find it as they find the controls
    connect(socket, &platform::Socket::failed, this, unlessEnding(&PeerConnection::onFailed));
    connect(socket, &platform::Socket::connectionRequest, this, unlessEnding(&PeerConnection::onConnectionRequest));
    connect(socket, &platform::Socket::connected, this, unlessEnding(&PeerConnection::onConnected));
    connect(socket, &platform::Socket::dataArrival, this, unlessEnding(&PeerConnection::onPeerBytes));
    connect(socket, &platform::Socket::closed, this, unlessEnding(&PeerConnection::onClosed));
}

bool PeerConnection::ending() const
{
    return lifetime_.ending();
}

net::Link::Write PeerConnection::writingTo(platform::Socket& socket)
{
    return [&socket](std::string bytes, net::Pacing pacing) {
        socket.sendData(QByteArray::fromStdString(bytes), pacing == net::Pacing::Spaced);
    };
}

bool PeerConnection::listen(quint16 port)
{
    port_ = port;
    socket_->close();
    socket_->setLocalPort(port);
    return socket_->listen();
}

QString PeerConnection::errorString() const
{
    return socket_->errorString();
}

void PeerConnection::connectTo(const QString& host, quint16 port)
{
    host_ = host;
    port_ = port;
    socket_->close();
    socket_->connectTo(host, port);
}

void PeerConnection::close()
{
    socket_->close();
}

QString PeerConnection::localIP() const
{
    return socket_->localIP();
}

void PeerConnection::shutDown()
{
    deliveryTimer_.stop();
    peerWatch_.stop();
    cutClock_.stop();
    knockTimer_.stop();
    if (door_)
        door_->close();
    session_.sayGoodbye();
    socket_->flushAndClose(); // what is queued still reaches the peer
    // A client that leaves while cut knocks once more to say so: the server would
    // otherwise wait out the resume limit for it.
    if (const std::string farewell = session_.farewellWhileCut(); !farewell.empty() && cutSince_)
        platform::Socket::sendOnce(host_, port_, QByteArray::fromStdString(farewell), kFarewellWaitMs);
}

void PeerConnection::onConnectionRequest(qintptr requestId)
{
    socket_->close(); // no more listening: a second client is never taken
    socket_->accept(requestId);
    session_.connectedAsServer();
    watchPeer();
}

void PeerConnection::onConnected()
{
    if (cutSince_) {
        session_.askToResume(); // the server's answer resumes
        return;
    }
    session_.connectedAsClient();
    watchPeer();
    emit connected();
}

void PeerConnection::onClosed()
{
    // What came before the close, unread if a box was open: a goodbye among it
    // makes this the end, not a cut.
    takeBytes(socket_->getData());
    if (session_.peerSaidGoodbye()) {
        reportPeerLeft();
        return;
    }
    if (cutSince_) {
        knockLater();
        return;
    }
    startCut();
}

void PeerConnection::watchPeer()
{
    const auto& wire = session_.settings();
    peerWatch_.start(int(std::min(wire.heartbeat, wire.silenceLimit / 4).count()));
}

void PeerConnection::checkOnPeer()
{
    if (cutSince_)
        return;
    session_.beat();
    if (socket_->bytesAvailable() > 0)
        onPeerBytes(); // it has spoken, and no arrival was reported: a box is open
    if (ending() || peerLeft_)
        return;
    if (session_.peerGone(now_()))
        startCut();
}

void PeerConnection::onPeerBytes()
{
    // Bytes that come while a box of an earlier message is open are taken in by the
    // socket without a new arrival event, so read until nothing more is waiting.
    for (QByteArray data = socket_->getData(); !data.isEmpty() && !ending(); data = socket_->getData()) {
        takeBytes(data);
        handleIncoming();
    }
}

void PeerConnection::takeBytes(const QByteArray& data)
{
    if (!data.isEmpty())
        session_.take(view(data), now_());
}

void PeerConnection::handleIncoming()
{
    // Messages are handled one after another in their order, each read against the
    // state the one before it left. Bytes taken in while a box of an earlier message
    // is open wait behind it: the loop that opened the box goes on with them. A
    // goodbye does not wait: the box stays open under the news that the peer left.
    if (handlingIncoming_) {
        if (session_.peerSaidGoodbye() && !ending())
            reportPeerLeft();
        else
            checkResumed();
        return;
    }
    handlingIncoming_ = true;
    while (!ending()) {
        const auto reaction = session_.next(now_());
        checkResumed();
        if (!reaction)
            break;
        emit reacted(*reaction);
    }
    handlingIncoming_ = false;
    if (ending())
        return;
    if (session_.peerSaidGoodbye()) {
        reportPeerLeft();
        return;
    }
    if (session_.isServer() && session_.resumable() && !door_)
        openDoor();
    if (const auto due = session_.deliveryDue())
        deliveryTimer_.start(int(std::max<qint64>(0, (*due - now_()).count())));
    else
        deliveryTimer_.stop();
}

void PeerConnection::reportPeerLeft()
{
    // The peer's socket closing and its silence may both report that it left.
    if (std::exchange(peerLeft_, true))
        return;
    peerWatch_.stop();
    cutClock_.stop();
    knockTimer_.stop();
    if (door_)
        door_->close();
    emit peerLeft();
}

void PeerConnection::startCut()
{
    // A peer that frames and has the token may come back; any other is gone, as
    // is one that said goodbye.
    if (!session_.resumable()) {
        reportPeerLeft();
        return;
    }
    session_.cut();
    if (session_.peerSaidGoodbye()) {
        reportPeerLeft();
        return;
    }
    socket_->close();
    cutSince_ = now_();
    knocks_ = 0;
    cutClock_.start(1000);
    if (!session_.isServer())
        knockLater();
    emit cut();
    handleIncoming(); // whole messages that had come are still read
}

void PeerConnection::tickCut()
{
    if (!cutSince_)
        return;
    const auto left = session_.settings().resumeLimit - (now_() - *cutSince_);
    if (left <= std::chrono::milliseconds(0)) {
        reportPeerLeft();
        return;
    }
    emit cutTimeLeft(int((left.count() + 999) / 1000));
}

void PeerConnection::onFailed(const QString& reason)
{
    if (cutSince_)
        knockLater();
    else
        emit failed(reason);
}

void PeerConnection::knockLater()
{
    knockTimer_.start(kKnockDelaysMs[std::min<int>(knocks_, std::size(kKnockDelaysMs) - 1)]);
}

void PeerConnection::knockAgain()
{
    ++knocks_;
    socket_->connectTo(host_, port_);
}

void PeerConnection::checkResumed()
{
    if (!cutSince_ || session_.isCut())
        return;
    cutSince_.reset();
    cutClock_.stop();
    knockTimer_.stop();
    emit resumed();
}

void PeerConnection::openDoor()
{
    // The server listens again for the same game's return: a client that comes
    // with this connection's token takes the place of the one that was cut.
    // Anything else is turned away, as a second client always was.
    door_ = new platform::Door(kDoorLimits, [this](std::string_view request) {
        const auto resume = net::parseResume(request);
        return resume && session_.resumes(*resume);
    }, this);
    door_->setObjectName("door");
    connect(door_, &platform::Door::entered, this, unlessEnding(&PeerConnection::onReturn));
    door_->listen(port_);
}

void PeerConnection::onReturn(QTcpSocket* caller, const QByteArray& request, const QByteArray& rest)
{
    socket_->takeOver(caller);
    session_.acceptResume(*net::parseResume(view(request)), now_()); // also when the old one broke without our noticing
    takeBytes(rest);
    handleIncoming();
}

} // namespace game
