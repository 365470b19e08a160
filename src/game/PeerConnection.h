#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "match/NetworkSession.h"
#include "match/Reaction.h"

namespace platform {
class Lifetime;
class Socket;
} // namespace platform

namespace game {

// The connection to the other program: the socket, listening or knocking, every
// byte that arrives handed to the network session and each message it makes of
// them reported in order, the heartbeat out and the watch on the peer's silence.
// It shows nothing: the window shows what it reports.
class PeerConnection : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    PeerConnection(match::NetworkSession& session, const platform::Lifetime& lifetime, Clock clock, QObject* parent);

    // What the session sends.
    void send(const std::string& bytes, net::Pacing pacing);

    // False when the port cannot be taken; errorString() says why.
    bool listen(quint16 port);
    QString errorString() const;
    void connectTo(const QString& host, quint16 port);
    // Stops listening or knocking (another game type was begun).
    void close();
    QString localIP() const;
    // The program ends: what is queued still goes out, then nothing more is read.
    void shutDown();

signals:
    void connected(); // the server has taken our knock
    void failed(const QString& reason);
    // One message of the peer's, as the session took it. A handler may open a box:
    // messages that come meanwhile wait, and are reported after it in their order.
    void reacted(const match::Reaction& reaction);
    // The peer closed the connection or fell silent; reported once.
    void peerLeft();

private:
    void onConnectionRequest(qintptr requestId);
    void onConnected();
    void onPeerBytes();
    void handleIncoming();
    void watchPeer();
    void checkOnPeer();
    void reportPeerLeft();
    bool ending() const;

    match::NetworkSession& session_;
    const platform::Lifetime& lifetime_;
    Clock now_;
    platform::Socket* socket_;
    // Free text from a peer that does not frame goes out when the wire has been quiet.
    QTimer deliveryTimer_;
    // Heartbeats out, and silence in, once the connection is made.
    QTimer peerWatch_;
    bool handlingIncoming_ = false;
    bool peerLeft_ = false;
};

} // namespace game
