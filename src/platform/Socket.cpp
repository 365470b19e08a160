#include "platform/Socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

#ifdef __linux__
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace platform {
namespace {

void keepAlive(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef __linux__
    const int fd = int(socket->socketDescriptor());
    const auto set = [fd](int option, int value) { setsockopt(fd, IPPROTO_TCP, option, &value, sizeof value); };
    set(TCP_KEEPIDLE, Socket::kKeepAliveIdleSeconds);
    set(TCP_KEEPINTVL, Socket::kKeepAliveIntervalSeconds);
    set(TCP_KEEPCNT, Socket::kKeepAliveProbes);
    set(TCP_USER_TIMEOUT, Socket::kUserTimeoutMs);
#endif
}

// Connections we have closed on our side that still take what the peer sends,
// and farewells on their way.
std::vector<QPointer<QTcpSocket>>& lingering()
{
    static std::vector<QPointer<QTcpSocket>> sockets;
    return sockets;
}

void keepUntilClosed(QTcpSocket* socket)
{
    std::erase_if(lingering(), [](const QPointer<QTcpSocket>& kept) { return kept.isNull(); });
    if (std::find(lingering().begin(), lingering().end(), socket) == lingering().end())
        lingering().emplace_back(socket);
}

// Our side of the connection ends; the peer's may still carry what it wrote
// before it heard of that (a heartbeat, say). Read and thrown away, that never
// meets a closed socket, whose reset could make the peer's system drop our last
// bytes before its program has read them. Closed for good when the peer closes
// too, or after a while.
void closeLingering(QTcpSocket* closing)
{
    closing->disconnect();
    closing->setParent(QCoreApplication::instance());
#ifdef __linux__
    ::shutdown(int(closing->socketDescriptor()), SHUT_WR);
#else
    closing->disconnectFromHost();
#endif
    QObject::connect(closing, &QTcpSocket::readyRead, closing, [closing] { closing->readAll(); });
    QObject::connect(closing, &QTcpSocket::disconnected, closing, &QObject::deleteLater);
    QTimer::singleShot(Socket::kLingerMs, closing, [closing] {
        closing->readAll();
        closing->disconnectFromHost();
        closing->deleteLater();
    });
    keepUntilClosed(closing);
}

} // namespace

Socket::Socket(QObject* parent) : QObject(parent)
{
    gapTimer_.setSingleShot(true);
    connect(&gapTimer_, &QTimer::timeout, this, &Socket::writeNext);
}

Socket::~Socket()
{
    close();
    drop(pending_);
}

void Socket::drop(QTcpSocket*& socket)
{
    if (!socket)
        return;
    socket->disconnect(this); // our own close is not the peer going away
    socket->abort();
    if (delivering_ > 0)
        retired_.push_back(socket);
    else
        socket->deleteLater();
    socket = nullptr;
}

void Socket::close()
{
    // A knocking client stays waiting: the server closes its listener first and
    // then accepts that client on this same control.
    gapTimer_.stop();
    queue_.clear();
    unreadAtClose_.clear();
    drop(connection_);
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
}

bool Socket::listen()
{
    close();
    drop(pending_);
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::Any, localPort_)) {
        errorString_ = server_->errorString();
        server_->deleteLater();
        server_ = nullptr;
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* knocking = server_ ? server_->nextPendingConnection() : nullptr) {
            if (pending_ || connection_) { // only the first client is ever taken
                knocking->abort();
                knocking->deleteLater();
                continue;
            }
            pending_ = knocking;
            pending_->setParent(this);
            emit connectionRequest(pending_->socketDescriptor());
        }
    });
    return true;
}

void Socket::accept(qintptr requestId)
{
    if (!pending_ || pending_->socketDescriptor() != requestId)
        return;
    QTcpSocket* socket = pending_;
    pending_ = nullptr;
    adopt(socket);
}

void Socket::takeOver(QTcpSocket* connection)
{
    close();
    connection->disconnect();
    connection->setParent(this);
    adopt(connection);
}

void Socket::connectTo(const QString& host, quint16 port)
{
    close();
    drop(pending_);
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        socket->disconnect(this);
        adopt(socket);
        emit connected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        errorString_ = socket->errorString();
        if (connection_ == socket)
            drop(connection_);
        emit failed(errorString_);
    });
    connection_ = socket;
    socket->connectToHost(host, port);
}

void Socket::adopt(QTcpSocket* socket)
{
    connection_ = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    keepAlive(socket);
    // Qt stops reading from the system once this much waits unread, so a peer
    // that floods us cannot make us buffer without bound.
    socket->setReadBufferSize(kReadBufferBytes);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        ++delivering_;
        emit dataArrival(socket->bytesAvailable());
        if (--delivering_ == 0)
            for (QTcpSocket* retired : std::exchange(retired_, {}))
                retired->deleteLater();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (connection_->bytesAvailable() > 0)
            unreadAtClose_ += connection_->readAll();
        drop(connection_);
        emit closed();
    });
    sinceLastSend_.invalidate();
}

bool Socket::isConnected() const
{
    return connection_ && connection_->state() == QAbstractSocket::ConnectedState;
}

void Socket::sendData(const QByteArray& message, bool spaced)
{
    queue_.push_back({message, spaced});
    if (!gapTimer_.isActive())
        writeNext();
}

void Socket::writeNext()
{
    while (!queue_.empty() && isConnected()) {
        const bool spaced = queue_.front().spaced;
        if (spaced && sinceLastSend_.isValid() && sinceLastSend_.elapsed() < kSendGapMs) {
            gapTimer_.start(kSendGapMs - int(sinceLastSend_.elapsed()));
            return;
        }
        // Out of the queue first: a flush may report the connection gone from
        // inside, and whoever hears that may clear the queue.
        const Outgoing next = std::move(queue_.front());
        queue_.pop_front();
        if (spaced)
            sinceLastSend_.start();
        QTcpSocket* connection = connection_;
        connection->write(next.bytes);
        connection->flush();
    }
}

QByteArray Socket::getData()
{
    if (!unreadAtClose_.isEmpty())
        return std::exchange(unreadAtClose_, {});
    return connection_ ? connection_->readAll() : QByteArray();
}

qint64 Socket::bytesAvailable() const
{
    return unreadAtClose_.size() + (connection_ ? connection_->bytesAvailable() : 0);
}

qintptr Socket::descriptor() const
{
    return connection_ ? connection_->socketDescriptor() : -1;
}

void Socket::flushAndClose()
{
    if (isConnected()) {
        connection_->disconnect(this); // our own close is not the peer going away
        while (!queue_.empty()) {
            connection_->write(queue_.front().bytes);
            queue_.pop_front();
        }
        connection_->flush();
        connection_->waitForBytesWritten(500);
        closeLingering(std::exchange(connection_, nullptr));
    }
    close();
}

void Socket::finishClosing()
{
    // Each connection gives up by itself in time; this only bounds the wait.
    const QDeadlineTimer deadline(kFarewellConnectMs + kLingerMs);
    auto open = [] {
        return std::any_of(lingering().begin(), lingering().end(),
                           [](const QPointer<QTcpSocket>& socket) { return !socket.isNull(); });
    };
    while (open() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Socket::sendOnce(const QString& host, quint16 port, const QByteArray& bytes)
{
    auto* farewell = new QTcpSocket(QCoreApplication::instance());
    keepUntilClosed(farewell);
    const auto giveUp = [farewell] {
        farewell->abort();
        farewell->deleteLater();
    };
    QObject::connect(farewell, &QTcpSocket::errorOccurred, farewell, giveUp);
    QTimer::singleShot(kFarewellConnectMs, farewell, [farewell, giveUp] {
        if (farewell->state() == QAbstractSocket::HostLookupState ||
            farewell->state() == QAbstractSocket::ConnectingState)
            giveUp();
    });
    QObject::connect(farewell, &QTcpSocket::connected, farewell, [farewell, bytes] {
        farewell->write(bytes);
        farewell->flush();
        if (farewell->bytesToWrite() == 0) {
            closeLingering(farewell);
            return;
        }
        QObject::connect(farewell, &QTcpSocket::bytesWritten, farewell, [farewell] {
            if (farewell->bytesToWrite() == 0)
                closeLingering(farewell);
        });
    });
    farewell->connectToHost(host, port);
}

QString Socket::localIP() const
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return QHostAddress(QHostAddress::LocalHost).toString();
}

} // namespace platform
