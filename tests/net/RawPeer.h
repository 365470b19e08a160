#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

#include "NetworkPlayers.h"

namespace testing_support {

// The other program, played by the test at the level of bytes on the wire, on
// loopback only. It makes or takes one connection and writes each text it is
// given in one flushed write. Everything the window sends is kept as one stream
// and expectations are read off that stream in order, so they hold however TCP
// joins or splits the window's sends.
class RawPeer {
public:
    RawPeer() = default;
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer()
    {
        if (socket_)
            reset();
    }

    // Listens on a free loopback port for the window to join; the first knock is taken.
    quint16 listen()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            if (QTcpSocket* knocking = server_.nextPendingConnection(); knocking && !socket_)
                adopt(std::unique_ptr<QTcpSocket>(knocking));
        });
        return server_.serverPort();
    }

    // Knocks at a window that listens on `port`.
    void connectTo(quint16 port)
    {
        adopt(std::make_unique<QTcpSocket>());
        socket_->connectToHost(QHostAddress::LocalHost, port);
    }

    bool connected(int milliseconds = 3000)
    {
        return eventually([this] { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; },
                          milliseconds);
    }

    void send(std::string_view bytes)
    {
        socket_->write(bytes.data(), qint64(bytes.size()));
        socket_->flush();
    }

    // The window's next bytes are exactly `expected`. Waits until that many bytes
    // have come (or the window has closed the connection) and moves past them.
    ::testing::AssertionResult receives(std::string_view expected, int milliseconds = 3000)
    {
        eventually([&] { return unreadSize() >= expected.size() || closedByWindow_; }, milliseconds);
        const std::string got = received_.substr(readUpTo_, expected.size());
        readUpTo_ += got.size();
        if (got == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected \"" << expected << "\", got \"" << got
                                             << "\"; the whole stream: \"" << received_ << "\"";
    }

    // No further byte comes within the short wait.
    ::testing::AssertionResult staysQuiet(int milliseconds = 150)
    {
        if (!eventually([this] { return unreadSize() > 0; }, milliseconds))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window sent \"" << received_.substr(readUpTo_) << "\"";
    }

    std::string unread() const { return received_.substr(readUpTo_); }
    const std::string& everythingReceived() const { return received_; }

    // The connection was refused, or closed by the window.
    bool droppedByWindow(int milliseconds = 3000)
    {
        return eventually([this] { return dropped(); }, milliseconds);
    }
    bool dropped() const { return closedByWindow_; }

    // Goes away politely (FIN) or as a crashed program would (RST).
    void close()
    {
        leaving_ = true;
        socket_->disconnectFromHost();
    }
    void reset()
    {
        leaving_ = true;
        socket_->abort();
    }

private:
    void adopt(std::unique_ptr<QTcpSocket> socket)
    {
        socket_ = std::move(socket);
        QTcpSocket* s = socket_.get();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { received_ += s->readAll().toStdString(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] { closedByWindow_ = !leaving_; });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError error) {
            if (!leaving_ && error != QAbstractSocket::SocketTimeoutError)
                closedByWindow_ = true;
        });
    }

    std::size_t unreadSize() const { return received_.size() - readUpTo_; }

    QTcpServer server_;
    std::unique_ptr<QTcpSocket> socket_;
    std::string received_;
    std::size_t readUpTo_ = 0;
    bool closedByWindow_ = false;
    bool leaving_ = false;
};

} // namespace testing_support
