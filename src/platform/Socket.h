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
// flushed with Nagle's algorithm off, and consecutive messages of this side are
// spaced by a short gap (queued, never blocking) so that a peer reading one
// arrival as one message usually gets them apart. The receiver must still cope
// with joined and split arrivals: TCP promises neither.
class Socket : public QObject {
    Q_OBJECT
public:
    explicit Socket(QObject* parent = nullptr);
    ~Socket() override;

    static constexpr int kSendGapMs = 40;
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    void close();
    void setLocalPort(quint16 port) { localPort_ = port; }
    // False when the port cannot be taken (in use, no permission); see errorString().
    bool listen();
    void connectTo(const QString& host, quint16 port);
    void accept(qintptr requestId);
    void sendData(const QByteArray& message);
    QByteArray getData();
    // Sends whatever is still queued at once and closes the connection.
    void flushAndClose();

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
    std::deque<QByteArray> queue_;
    // A connection dropped while its own data is being delivered (the peer went
    // away while a box of that delivery was open) is deleted only once the
    // delivery is over: its readyRead is still on the stack.
    int delivering_ = 0;
    std::vector<QTcpSocket*> retired_;
    QTimer gapTimer_;
    QElapsedTimer sinceLastSend_;
    QString errorString_;
};

} // namespace platform
