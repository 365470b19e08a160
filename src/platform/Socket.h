#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace platform {

// The window's one TCP socket control. A server listens, is told of a knocking
// client, closes the listener and accepts that client on the same control, so a
// second client is never taken; a client connects. Each message is one write,
// flushed with Nagle's algorithm off. Bare messages of this side are spaced by a
// short gap (queued, never blocking) so that a peer reading one arrival as one
// message usually gets them apart; framed ones go at once, behind whatever is
// queued. The receiver must still cope with joined and split arrivals: TCP
// promises neither. Every connection keeps TCP keepalive with short intervals, so
// a peer that vanishes without a word (switched off, cable pulled) is noticed.
class Socket : public QObject {
    Q_OBJECT
public:
    explicit Socket(QObject* parent = nullptr);
    ~Socket() override;

    static constexpr int kSendGapMs = 40;
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    // Keepalive: the first probe after this much idle time, then one every
    // interval; after that many unanswered the connection is dropped. Data left
    // unacknowledged for the user timeout drops it too. Both well within 30 s.
    static constexpr int kKeepAliveIdleSeconds = 10;
    static constexpr int kKeepAliveIntervalSeconds = 5;
    static constexpr int kKeepAliveProbes = 3;
    static constexpr int kUserTimeoutMs = 25000;

    void close();
    void setLocalPort(quint16 port) { localPort_ = port; }
    // False when the port cannot be taken (in use, no permission); see errorString().
    bool listen();
    void connectTo(const QString& host, quint16 port);
    void accept(qintptr requestId);
    // A connection accepted elsewhere (a caller at the door) takes the place of
    // this control's connection, which is dropped with whatever was queued for it.
    void takeOver(QTcpSocket* connection);
    // Spaced: at least kSendGapMs after the previous spaced write.
    void sendData(const QByteArray& message, bool spaced = true);
    // What has come and is unread; after closed(), what had come before the close.
    QByteArray getData();
    // Bytes that have come and wait unread (taken in while an earlier delivery
    // was being handled, with no arrival of their own).
    qint64 bytesAvailable() const;
    // The connection's socket, for tests that check its options; -1 when none.
    qintptr descriptor() const;
    // Sends whatever is still queued at once and closes the connection: our side
    // at once, the peer's once it closes too or after kLingerMs.
    void flushAndClose();
    static constexpr int kLingerMs = 1000;
    // Connects on a connection of its own, writes the bytes and closes as
    // flushAndClose does, without waiting: the connection goes on by itself, and
    // gives up if it is not made within kFarewellConnectMs. For a program that is
    // ending: finishClosing() waits for it.
    static void sendOnce(const QString& host, quint16 port, const QByteArray& bytes);
    static constexpr int kFarewellConnectMs = 1000;
    // For a program whose event loop has ended: waits until the connections closed
    // on our side are closed by the peer too (at most kLingerMs each), and the
    // farewells sent.
    static void finishClosing();

    bool isConnected() const;
    QString localIP() const;
    QString errorString() const { return errorString_; }

signals:
    void connectionRequest(qintptr requestId);
    void connected();
    void dataArrival(qint64 bytesTotal);
    void closed();
    // A connection could not be made (unknown host, refused, unreachable).
    void failed(const QString& reason);

private:
    void adopt(QTcpSocket* socket);
    void writeNext();
    void drop(QTcpSocket*& socket);

    quint16 localPort_ = 0;
    QTcpServer* server_ = nullptr;
    QTcpSocket* connection_ = nullptr;
    QTcpSocket* pending_ = nullptr;
    struct Outgoing {
        QByteArray bytes;
        bool spaced;
    };
    std::deque<Outgoing> queue_;
    // What the peer sent before it closed, unread yet: a close must not take the
    // peer's last words with it.
    QByteArray unreadAtClose_;
    // A connection dropped while its own data is being delivered (a caller at
    // the door takes its place, or the peer went away) is deleted only once the
    // delivery is over: its readyRead is still on the stack.
    int delivering_ = 0;
    std::vector<QTcpSocket*> retired_;
    QTimer gapTimer_;
    QElapsedTimer sinceLastSend_;
    QString errorString_;
};

} // namespace platform
