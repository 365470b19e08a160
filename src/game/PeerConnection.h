#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

#include "match/ConnectionAction.h"
#include "net/Link.h"

class QTcpSocket;

namespace match {
class ConnectionRules;
}

namespace platform {
class Door;
class Lifetime;
class Socket;
} // namespace platform

namespace game {

// The sockets of the connection to the other program, and one timer. What they
// report goes to the connection's rules (match::ConnectionRules), which decide;
// this carries out what they say: it knocks, closes, opens the door for the same
// game's return, takes a returning caller's socket over, and tells the window.
// It shows nothing: the window shows what it reports.
class PeerConnection : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    PeerConnection(platform::Socket& socket, match::ConnectionRules& rules, const platform::Lifetime& lifetime,
                   Clock clock, QObject* parent);

    // What the session writes goes out on this socket. Made before the session,
    // so that nothing it writes can come before there is a socket to take it.
    static net::Link::Write writingTo(platform::Socket& socket);

    // False when the port cannot be taken; errorString() says why.
    bool listen(quint16 port);
    QString errorString() const;
    void connectTo(const QString& host, quint16 port);
    // Stops listening or knocking (another game type was begun).
    void close();
    QString localIP() const;
    // The program ends: a goodbye to a peer that understands one, what is queued
    // still goes out, then nothing more is read.
    void shutDown();

signals:
    void connected(); // the server has taken our knock
    void clientCame(); // server: a client is in, and nobody else will be
    void failed(const QString& reason);
    // Messages of the peer's may wait: the window takes them now, one after
    // another (match::Referee::take), showing each before it takes the next. A
    // handler may open a box: what comes meanwhile is taken in the same round,
    // after it, in order; only a goodbye is told at once.
    void arrived();
    // The peer closed the connection, said goodbye, or fell silent or stayed cut
    // too long; reported once.
    void peerLeft();
    // The connection broke and is being resumed; the seconds left, once a second;
    // it is back, nothing lost.
    void cut();
    void cutTimeLeft(int seconds);
    void resumed();

private:
    // A handler that runs only while the program is not ending: nothing of the
    // game runs after that.
    template <typename... Args>
    auto unlessEnding(void (PeerConnection::*handler)(Args...))
    {
        return [this, handler](Args... args) {
            if (!ending())
                (this->*handler)(args...);
        };
    }

    // The window hears nothing once the program ends; the sockets still close.
    template <typename... Params, typename... Args>
    void tell(void (PeerConnection::*signal)(Params...), Args&&... args)
    {
        if (!ending())
            (this->*signal)(std::forward<Args>(args)...);
    }

    void onFailed();
    void onConnectionRequest(qintptr requestId);
    void onConnected();
    void onClosed();
    void onPeerBytes();
    void onWake();
    void onReturn(QTcpSocket* caller, const QByteArray& request, const QByteArray& rest);

    void carryOut(const match::ConnectionActions& actions);
    void carryOut(const match::ConnectionAction& action);
    void deliver();
    void openDoor(quint16 port);
    void wakeWhenDue();
    bool ending() const;

    platform::Socket& socket_;
    match::ConnectionRules& rules_;
    const platform::Lifetime& lifetime_;
    Clock now_;
    // Wakes the rules when they said something is due.
    QTimer wake_;
    // Server: a listener for the same game's return.
    platform::Door* door_ = nullptr;
};

} // namespace game
