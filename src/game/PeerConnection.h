#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "match/NetworkSession.h"
#include "match/Reaction.h"

class QTcpSocket;

namespace platform {
class Door;
class Lifetime;
class Socket;
} // namespace platform

namespace game {

// The connection to the other program: the socket, listening or knocking, every
// byte that arrives handed to the network session and each message it makes of
// them reported in order, the heartbeat out and the watch on the peer's silence.
// Between two framing programs a connection that breaks without a goodbye is cut,
// not gone: the client knocks again and again, the server keeps a door open for
// the same game only, and the session resends what the other side missed; after
// the wire's resume limit the peer is gone after all. It shows nothing: the
// window shows what it reports.
class PeerConnection : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    PeerConnection(platform::Socket& socket, match::NetworkSession& session, const platform::Lifetime& lifetime,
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
    void failed(const QString& reason);
    // One message of the peer's, as the session took it. A handler may open a box:
    // messages that come meanwhile wait, and are reported after it in their order.
    void reacted(const match::Reaction& reaction);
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

    void attach(platform::Socket* socket);
    void onFailed(const QString& reason);
    void onConnectionRequest(qintptr requestId);
    void onConnected();
    void onClosed();
    void onPeerBytes();
    void takeBytes(const QByteArray& data);
    void handleIncoming();
    void watchPeer();
    void checkOnPeer();
    void reportPeerLeft();
    bool ending() const;

    // The cut and its resume.
    void startCut();
    void tickCut();
    void knockLater();
    void knockAgain();
    void checkResumed();
    void openDoor();
    void onReturn(QTcpSocket* caller, const QByteArray& request, const QByteArray& rest);

    match::NetworkSession& session_;
    const platform::Lifetime& lifetime_;
    Clock now_;
    platform::Socket* socket_;
    // Free text from a peer that does not frame is delivered after this much quiet.
    QTimer deliveryTimer_;
    // Heartbeats out, and silence in, once the connection is made.
    QTimer peerWatch_;
    bool handlingIncoming_ = false;
    bool peerLeft_ = false;

    // Where the client knocks again.
    QString host_;
    quint16 port_ = 0;
    // Set while the connection is cut: since when.
    std::optional<std::chrono::milliseconds> cutSince_;
    QTimer cutClock_;
    QTimer knockTimer_;
    int knocks_ = 0;
    // Server: a listener for the same game's return.
    platform::Door* door_ = nullptr;
};

} // namespace game
