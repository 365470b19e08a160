/*
 * Keeps a listening socket and a list of waiting callers, oldest first. Each new connection joins
 * the list, and its bytes gather there until the end mark, when the judge decides: a refusal drops
 * the caller, an acceptance empties the list and emits the signal. Callers are looked up again at
 * each event, so a late timer for one already gone does nothing.
 */
#include "platform/Door.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace platform {

Door::Door(Limits limits, Judge judge, QObject* parent)
    : QObject(parent), limits_(limits), judge_(std::move(judge)), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &Door::onNewConnection);
}

Door::~Door()
{
    close();
}

bool Door::listen(quint16 port)
{
    return server_->isListening() || server_->listen(QHostAddress::Any, port);
}

bool Door::isListening() const
{
    return server_->isListening();
}

void Door::close()
{
    server_->close();
    // Each turnAway takes the front entry out, so the list shrinks until the loop ends.
    while (!callers_.empty())
        turnAway(callers_.front().socket);
}

void Door::onNewConnection()
{
    while (QTcpSocket* caller = server_->nextPendingConnection()) {
        if (int(callers_.size()) >= limits_.callers)
            turnAway(callers_.front().socket);
        callers_.push_back({caller, {}});
        connect(caller, &QTcpSocket::readyRead, this, [this, caller] { onBytes(caller); });
        connect(caller, &QTcpSocket::disconnected, this, [this, caller] { turnAway(caller); });
        // The caller is the timer's context: it goes with the caller.
        QTimer::singleShot(limits_.patienceMs, caller, [this, caller] { turnAway(caller); });
        onBytes(caller); // what came with the connection
    }
}

std::vector<Door::Caller>::iterator Door::find(QTcpSocket* caller)
{
    return std::find_if(callers_.begin(), callers_.end(), [caller](const Caller& c) { return c.socket == caller; });
}

void Door::onBytes(QTcpSocket* caller)
{
    const auto found = find(caller);
    if (found == callers_.end())
        return;
    QByteArray& said = found->said;
    // Reads at most one byte past the limit: with a limit of 100 and 30 bytes held, up to 71 more.
    // A message of 100 bytes and its end mark still fits; 101 bytes without the mark do not.
    said += caller->read(limits_.requestBytes + 1 - said.size());
    const qsizetype end = said.indexOf(limits_.endOfMessage);
    if (end < 0) {
        if (said.size() > limits_.requestBytes)
            turnAway(caller);
        return;
    }
    if (!judge_(std::string_view(said.constData(), std::size_t(end)))) {
        turnAway(caller);
        return;
    }
    // Copied before the erase below, since said lives inside the entry that goes.
    const QByteArray request = said.left(end);
    const QByteArray rest = said.mid(end + 1) + caller->readAll();
    callers_.erase(found);
    caller->disconnect(this); // still ours until taken over, so never left without an owner
    // The rest were strangers, or this game's client calling before: it is in now.
    while (!callers_.empty())
        turnAway(callers_.front().socket);
    emit entered(caller, request, rest);
}

void Door::turnAway(QTcpSocket* caller)
{
    const auto found = find(caller);
    if (found == callers_.end())
        return;
    // Erased and disconnected before the abort, which can itself emit disconnected and lead back
    // here. The socket may be the sender of the signal being handled, hence deleteLater.
    callers_.erase(found);
    caller->disconnect(this);
    caller->abort();
    caller->deleteLater();
}

} // namespace platform
