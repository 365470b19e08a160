#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {

// A game that another program announces on the local network.
struct LocalGame {
    QString name;    // as announced, made unique by the network: "Anna's game", "Anna's game #2"
    QString host;    // the announcing computer's name there: "anna-pc.local"
    QString address; // what to connect to: "192.168.1.20"
    quint16 port = 0;
    bool operator==(const LocalGame&) const = default;
};

// Our game, announced while this lives.
class Announcement : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Heard on the network, under this name (the one asked for, or one made
    // unique); again when the network had to rename it.
    void announced(const QString& name);
};

// The games announced on the local network, reported while this lives: each
// game once when it is found, once when it is gone.
class GameSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void found(const platform::LocalGame& game);
    void lost(const QString& name);
};

// Service discovery on the local network (DNS-SD over multicast DNS): games are
// announced and found without anyone typing an address. Where the system has
// no discovery service, nothing is announced or found and nothing else is
// hindered; it may come (and go) while the program runs.
class GameDiscovery : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::unique_ptr<Announcement> announce(const QString& name, quint16 port) = 0;
    virtual std::unique_ptr<GameSearch> search() = 0;
    // Whether games can be announced and found here now.
    virtual bool available() const = 0;

signals:
    void availabilityChanged(bool available);
};

} // namespace platform
