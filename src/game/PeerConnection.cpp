#include "game/PeerConnection.h"

#include <algorithm>
#include <utility>

#include "net/Framing.h"
#include "net/Messages.h"
#include "platform/Lifetime.h"
#include "platform/Socket.h"

namespace game {
namespace {

// The client knocks again after these waits, the last one over and over.
constexpr int kKnockDelaysMs[] = {250, 500, 1000, 2000};
// What a caller at the door may say before its request, and how long it may take.
constexpr qsizetype kMaxRequestBytes = 128;
constexpr int kDoorPatienceMs = 5000;

} // namespace

PeerConnection::PeerConnection(match::NetworkSession& session, const platform::Lifetime& lifetime, Clock clock,
                               QObject* parent)
    : QObject(parent), session_(session), lifetime_(lifetime), now_(std::move(clock)), socket_(new platform::Socket(this))
{
    setObjectName("connection");
    attach(socket_);
    deliveryTimer_.setSingleShot(true);
    connect(&deliveryTimer_, &QTimer::timeout, this, unlessEnding(&PeerConnection::handleIncoming));
    connect(&peerWatch_, &QTimer::timeout, this, unlessEnding(&PeerConnection::checkOnPeer));
    connect(&cutClock_, &QTimer::timeout, this, unlessEnding(&PeerConnection::tickCut));
    doorPatience_.setSingleShot(true);
    connect(&doorPatience_, &QTimer::timeout, this, unlessEnding(&PeerConnection::refuseAtDoor));
    knockTimer_.setSingleShot(true);
    connect(&knockTimer_, &QTimer::timeout, this, unlessEnding(&PeerConnection::knockAgain));
}

void PeerConnection::attach(platform::Socket* socket)
{
    socket->disconnect(this);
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

void PeerConnection::send(const std::string& bytes, net::Pacing pacing)
{
    socket_->sendData(QByteArray(bytes.data(), qsizetype(bytes.size())), pacing == net::Pacing::Spaced);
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
    doorPatience_.stop();
    if (door_)
        door_->close();
    session_.sayGoodbye();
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
        session_.peerActive(now_()); // it has spoken; we have not read it yet (a box is open)
    if (session_.peerGone(now_()))
        startCut();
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
    if (!door_) {
        door_ = new platform::Socket(this);
        door_->setObjectName("door");
        connect(door_, &platform::Socket::connectionRequest, this, unlessEnding(&PeerConnection::onDoorKnock));
        connect(door_, &platform::Socket::dataArrival, this, unlessEnding(&PeerConnection::onDoorBytes));
        connect(door_, &platform::Socket::closed, this, unlessEnding(&PeerConnection::refuseAtDoor));
    }
    door_->setLocalPort(port_);
    door_->listen();
}

void PeerConnection::onDoorKnock(qintptr requestId)
{
    door_->close(); // one caller at a time
    door_->accept(requestId);
    doorBytes_.clear();
    doorPatience_.start(kDoorPatienceMs);
}

void PeerConnection::onDoorBytes()
{
    doorBytes_ += door_->getData();
    const qsizetype mark = doorBytes_.indexOf(net::kEndOfMessage);
    if (mark < 0) {
        if (doorBytes_.size() > kMaxRequestBytes)
            refuseAtDoor();
        return;
    }
    const auto request = net::parseResume(std::string_view(doorBytes_.constData(), std::size_t(mark)));
    if (!request || !session_.resumes(*request)) {
        refuseAtDoor();
        return;
    }
    // The caller is the peer of this game: its connection takes the old one's place.
    const QByteArray rest = doorBytes_.mid(mark + 1);
    doorBytes_.clear();
    platform::Socket* old = std::exchange(socket_, door_);
    door_ = nullptr;
    old->disconnect(this);
    old->close();
    old->deleteLater();
    attach(socket_);
    doorPatience_.stop();
    session_.acceptResume(*request, now_()); // also when the old one broke without our noticing
    if (!rest.isEmpty())
        session_.take(std::string_view(rest.constData(), std::size_t(rest.size())), now_());
    handleIncoming();
    openDoor();
}

void PeerConnection::refuseAtDoor()
{
    if (!door_)
        return;
    // Anything but this game's return is turned away, as a second client always was.
    doorPatience_.stop();
    doorBytes_.clear();
    door_->close();
    door_->listen();
}

} // namespace game
