#include "game/PeerConnection.h"

#include <algorithm>
#include <utility>

#include "platform/Lifetime.h"
#include "platform/Socket.h"

namespace game {

PeerConnection::PeerConnection(match::NetworkSession& session, const platform::Lifetime& lifetime, Clock clock,
                               QObject* parent)
    : QObject(parent), session_(session), lifetime_(lifetime), now_(std::move(clock)), socket_(new platform::Socket(this))
{
    setObjectName("connection");
    socket_->setObjectName("socket"); // tests find it as they find the controls
    // Nothing of the game runs once the program is ending.
    connect(socket_, &platform::Socket::failed, this, [this](const QString& reason) {
        if (!ending())
            emit failed(reason);
    });
    connect(socket_, &platform::Socket::connectionRequest, this, [this](qintptr requestId) {
        if (!ending())
            onConnectionRequest(requestId);
    });
    connect(socket_, &platform::Socket::connected, this, [this] {
        if (!ending())
            onConnected();
    });
    connect(socket_, &platform::Socket::dataArrival, this, [this] {
        if (!ending())
            onPeerBytes();
    });
    connect(socket_, &platform::Socket::closed, this, [this] {
        if (!ending())
            reportPeerLeft();
    });
    deliveryTimer_.setSingleShot(true);
    connect(&deliveryTimer_, &QTimer::timeout, this, [this] {
        if (!ending())
            handleIncoming();
    });
    connect(&peerWatch_, &QTimer::timeout, this, [this] {
        if (!ending())
            checkOnPeer();
    });
}

bool PeerConnection::ending() const
{
    return lifetime_.ending();
}

void PeerConnection::send(const std::string& bytes, net::Pacing pacing)
{
    socket_->sendData(QByteArray(bytes.data(), qsizetype(bytes.size())), pacing == net::Pacing::Spaced);
}

bool PeerConnection::listen(quint16 port)
{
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
    socket_->flushAndClose(); // what is queued still reaches the peer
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
    session_.connectedAsClient();
    watchPeer();
    emit connected();
}

void PeerConnection::watchPeer()
{
    const auto& wire = session_.settings();
    peerWatch_.start(int(std::min(wire.heartbeat, wire.silenceLimit / 4).count()));
}

void PeerConnection::checkOnPeer()
{
    session_.beat();
    if (socket_->bytesAvailable() > 0)
        session_.peerActive(now_()); // it has spoken; we have not read it yet (a box is open)
    if (session_.peerGone(now_()))
        reportPeerLeft();
}

void PeerConnection::onPeerBytes()
{
    // Bytes that come while a box of an earlier message is open are taken in by the
    // socket without a new arrival event, so read until nothing more is waiting.
    for (QByteArray data = socket_->getData(); !data.isEmpty() && !ending(); data = socket_->getData()) {
        session_.take(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), now_());
        handleIncoming();
    }
}

void PeerConnection::handleIncoming()
{
    // Messages are handled one after another in their order, each read against the
    // state the one before it left. Bytes taken in while a box of an earlier message
    // is open wait behind it: the loop that opened the box goes on with them.
    if (handlingIncoming_)
        return;
    handlingIncoming_ = true;
    while (!ending()) {
        const auto reaction = session_.next(now_());
        if (!reaction)
            break;
        emit reacted(*reaction);
    }
    handlingIncoming_ = false;
    if (ending())
        return;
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
    emit peerLeft();
}

} // namespace game
