/*
 * Holds at most one announcement and one search, each lasting while its pointer is set, and passes
 * what the search finds straight to the list.
 */
#include "game/LocalGames.h"

#include "game/views/FoundGamesList.h"
#include "platform/GameDiscovery.h"

namespace game {

LocalGames::LocalGames(platform::GameDiscovery* discovery, FoundGamesList& list, QObject* parent)
    : QObject(parent), discovery_(discovery), list_(list)
{
    if (discovery_)
        connect(discovery_, &platform::GameDiscovery::availabilityChanged, &list_, &FoundGamesList::setAvailable);
}

// Defined where the held types are complete, as unique_ptr needs to delete them.
LocalGames::~LocalGames() = default;

void LocalGames::announce(const QString& name, quint16 port)
{
    if (!discovery_)
        return;
    announcement_ = discovery_->announce(name, port);
    connect(announcement_.get(), &platform::Announcement::announced, this, &LocalGames::announced);
}

void LocalGames::withdraw()
{
    announcement_.reset();
}

void LocalGames::search()
{
    // A search already running is kept, not replaced.
    if (!discovery_ || search_)
        return;
    list_.setAvailable(discovery_->available());
    list_.setWanted(true);
    search_ = discovery_->search();
    connect(search_.get(), &platform::GameSearch::found, &list_, &FoundGamesList::add);
    connect(search_.get(), &platform::GameSearch::lost, &list_, &FoundGamesList::remove);
}

void LocalGames::stopSearching()
{
    if (!search_)
        return;
    // The search ends before the list is cleared, so it cannot add a game afterwards.
    search_.reset();
    list_.setWanted(false);
    list_.clear();
}

} // namespace game
