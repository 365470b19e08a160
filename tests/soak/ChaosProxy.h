#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <random>
#include <string>
#include <sys/socket.h>

namespace testing_support {

// Sits between two programs on loopback and plays a slow, congested path: what one
// side writes is held for a random time and handed on in pieces of random size,
// several writes joined into one piece or one write split over several.
class ChaosProxy {
public:
    struct Figures {
        long bytes = 0;
        long deliveries = 0;
        long held = 0;   // deliveries that waited
        long splits = 0; // deliveries of only part of what had come
        long joins = 0;  // deliveries of what had come in more than one read
    };

    // Listens on a free loopback port and joins whoever knocks to `target`.
    ChaosProxy(quint16 target, std::uint32_t seed, int maxHoldMs) : target_(target), random_(seed), maxHold_(maxHoldMs)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            QTcpSocket* knocking = server_.nextPendingConnection();
            if (!knocking)
                return;
            if (refusing_ || joined()) {
                knocking->abort();
                knocking->deleteLater();
                return;
            }
            drop(); // a connection that one side closed itself, as after it heard nothing for long
            down_.reset(knocking);
            up_ = std::make_unique<QTcpSocket>();
            up_->connectToHost(QHostAddress::LocalHost, target_);
            toServer_.start(this, down_.get(), up_.get());
            toClient_.start(this, up_.get(), down_.get());
        });
    }

    quint16 port() const { return server_.serverPort(); }

    // From now on nothing more goes from the server to the client, neither side
    // hears that the other has gone, and no knock gets through: a peer that
    // vanished without a word.
    void silenceServerToClient()
    {
        toClient_.silenced = true;
        relayClose_ = false;
        refusing_ = true;
    }

    // Nothing more goes either way, and nothing is closed: a path that stalls.
    // Whoever gives up on it and knocks again is joined anew.
    void stall()
    {
        toServer_.silenced = true;
        toClient_.silenced = true;
    }

    // Breaks both connections at once, dropping whatever was on its way (a message
    // cut in the middle too); the next knock of the client is joined to the server
    // anew, unless the path refuses from now on.
    void cut(bool refuseFromNowOn = false)
    {
        refusing_ = refuseFromNowOn;
        drop();
    }
    // The client's next knock is joined again.
    void allow() { refusing_ = false; }

    Figures figures() const
    {
        Figures sum = toServer_.figures;
        const Figures& other = toClient_.figures;
        sum.bytes += other.bytes;
        sum.deliveries += other.deliveries;
        sum.held += other.held;
        sum.splits += other.splits;
        sum.joins += other.joins;
        return sum;
    }

private:
    // One direction of the path.
    struct Lane {
        void start(ChaosProxy* owner, QTcpSocket* from, QTcpSocket* to)
        {
            proxy = owner;
            source = from;
            sink = to;
            silenced = false;
            timer.setSingleShot(true);
            // The timer is the context of every connection: none outlives the lane.
            QObject::connect(&timer, &QTimer::timeout, &timer, [this] { deliver(); });
            QObject::connect(from, &QTcpSocket::readyRead, &timer, [this] {
                pending += source->readAll().toStdString();
                ++readsPending;
                if (!timer.isActive())
                    schedule(proxy->maxHold_);
            });
            QObject::connect(from, &QTcpSocket::disconnected, &timer, [this] {
                if (!proxy->relayClose_)
                    return;
                timer.stop();
                deliver(true);
                // Only this way ends, as TCP carries a close: the other side may
                // still write, and must not be answered with a reset.
                if (sink->state() == QAbstractSocket::ConnectedState)
                    ::shutdown(int(sink->socketDescriptor()), SHUT_WR);
                else
                    sink->disconnectFromHost();
            });
        }

        // Nothing more is carried, and nothing of this connection is heard again.
        void stop()
        {
            timer.stop();
            QObject::disconnect(source, nullptr, &timer, nullptr);
            QObject::disconnect(&timer, nullptr, nullptr, nullptr);
            pending.clear();
            readsPending = 0;
        }

        void schedule(int maxHold)
        {
            const int hold = proxy->draw(0, maxHold);
            if (hold > 0)
                ++figures.held;
            timer.start(hold);
        }

        void deliver(bool everything = false)
        {
            if (silenced || pending.empty() || sink->state() != QAbstractSocket::ConnectedState) {
                if (!pending.empty() && !silenced)
                    timer.start(5); // the way on is not open yet
                return;
            }
            std::size_t piece = pending.size();
            if (!everything && piece > 1 && proxy->draw(0, 2) == 0) {
                piece = std::size_t(proxy->draw(1, int(pending.size()) - 1));
                ++figures.splits;
            } else if (readsPending > 1) {
                ++figures.joins;
            }
            sink->write(pending.data(), qint64(piece));
            sink->flush();
            pending.erase(0, piece);
            figures.bytes += long(piece);
            ++figures.deliveries;
            readsPending = pending.empty() ? 0 : 1;
            if (!pending.empty())
                schedule(proxy->maxHold_ / 2);
        }

        ChaosProxy* proxy = nullptr;
        QTcpSocket* source = nullptr;
        QTcpSocket* sink = nullptr;
        std::string pending;
        int readsPending = 0;
        QTimer timer;
        bool silenced = false;
        Figures figures;
    };

    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // The client is joined to the server, and neither has closed its end.
    bool joined() const
    {
        return down_ && down_->state() == QAbstractSocket::ConnectedState && up_->state() != QAbstractSocket::UnconnectedState;
    }

    void drop()
    {
        if (!down_)
            return;
        toServer_.stop();
        toClient_.stop();
        down_->abort();
        up_->abort();
        down_.reset();
        up_.reset();
    }

    quint16 target_;
    std::mt19937 random_;
    int maxHold_;
    bool relayClose_ = true;
    bool refusing_ = false;
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> down_, up_;
    Lane toServer_, toClient_;
};

} // namespace testing_support
