#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <functional>
#include <string_view>
#include <vector>

class QTcpServer;

namespace platform {

// A listener for callers that must show who they are with their first message.
// Any number of callers may wait at once, each with its own time and byte limit,
// so a stranger that holds a connection open, or calls again and again, keeps
// nobody else out. The first whose message the judge accepts comes in; every
// other caller is closed then, and so is one that runs out of time or bytes.
class Door : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int patienceMs;           // per caller, from its connection
        qsizetype requestBytes;   // what a caller may send before its message ends
        int callers;              // waiting at once; the one waiting longest makes room
        char endOfMessage;
    };
    using Judge = std::function<bool(std::string_view request)>;

    Door(Limits limits, Judge judge, QObject* parent = nullptr);
    ~Door() override;

    // False when the port cannot be taken.
    bool listen(quint16 port);
    bool isListening() const;
    void close();
    int waiting() const { return int(callers_.size()); }

signals:
    // The caller let in, its request, and what it sent after it. The receiver
    // takes the connection over (it stays the door's until then).
    void entered(QTcpSocket* caller, const QByteArray& request, const QByteArray& rest);

private:
    struct Caller {
        QTcpSocket* socket;
        QByteArray said;
    };

    void onNewConnection();
    void onBytes(QTcpSocket* caller);
    void turnAway(QTcpSocket* caller);
    std::vector<Caller>::iterator find(QTcpSocket* caller);

    Limits limits_;
    Judge judge_;
    QTcpServer* server_;
    // Each caller waiting and what it has said so far, in the order they came.
    std::vector<Caller> callers_;
};

} // namespace platform
