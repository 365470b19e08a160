#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class Announcement;
class GameDiscovery;
class GameSearch;
} // namespace platform

namespace game {

class FoundGamesList;

// This game's part in the local network's discovery: a server's game announced
// while it waits for its client, the games of others listed while the player
// chooses one to join. With no discovery, nothing is announced or listed.
class LocalGames : public QObject {
    Q_OBJECT
public:
    LocalGames(platform::GameDiscovery* discovery, FoundGamesList& list, QObject* parent);
    ~LocalGames() override;

    void announce(const QString& name, quint16 port);
    void withdraw();
    void search();
    void stopSearching();

signals:
    // Heard on the network under this name.
    void announced(const QString& name);

private:
    platform::GameDiscovery* discovery_;
    FoundGamesList& list_;
    std::unique_ptr<platform::Announcement> announcement_;
    std::unique_ptr<platform::GameSearch> search_;
};

} // namespace game
