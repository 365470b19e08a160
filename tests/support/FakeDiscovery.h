/*
 * Plays the discovery service from a list of games in memory and raw pointers to the announcements
 * and searches handed out. The caller owns those objects, and each takes itself off its list when
 * destroyed, so the discovery must outlive them. Test calls such as gameAppears() signal the
 * listed objects at once, whereas a new search hears of existing games through the event loop.
 */
#pragma once

#include <QMetaObject>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/GameDiscovery.h"

namespace testing_support {

// Discovery on a pretend local network: the test says which games are there and
// when the network has heard an announcement. Never reaches any network.
class FakeDiscovery : public platform::GameDiscovery {
public:
    struct Announced {
        QString name;
        quint16 port;
    };

    std::unique_ptr<platform::Announcement> announce(const QString& name, quint16 port) override
    {
        auto announcement = std::make_unique<FakeAnnouncement>(*this, Announced{name, port});
        announcements_.push_back(announcement.get());
        return announcement;
    }

    // Reports the games already there, later, as the real network does.
    std::unique_ptr<platform::GameSearch> search() override
    {
        auto search = std::make_unique<FakeSearch>(*this);
        searches_.push_back(search.get());
        // The search is the context object, so destroying it drops reports still queued. Each
        // report holds its own copy of the game, unaffected by later changes to games_.
        for (const platform::LocalGame& game : games_)
            QMetaObject::invokeMethod(search.get(), [search = search.get(), game] { emit search->found(game); },
                                      Qt::QueuedConnection);
        ++searchesMade;
        return search;
    }

    bool available() const override { return available_; }

    void setAvailable(bool available)
    {
        // Stored before the signal, so a handler that asks available() gets the new value. Setting
        // the same value again still signals.
        available_ = available;
        emit availabilityChanged(available);
    }

    void gameAppears(const platform::LocalGame& game)
    {
        games_.push_back(game);
        for (FakeSearch* search : searches_)
            emit search->found(game);
    }

    void gameGoes(const QString& name)
    {
        std::erase_if(games_, [&](const platform::LocalGame& game) { return game.name == name; });
        // Searches hear of the loss even if no game had that name, and once each even if several
        // did.
        for (FakeSearch* search : searches_)
            emit search->lost(name);
    }

    // The game announced now, if any.
    std::optional<Announced> announced() const
    {
        if (announcements_.empty())
            return std::nullopt;
        // The newest announcement still alive: with A then B announced this gives B, and A again
        // once B is destroyed.
        return announcements_.back()->what;
    }

    // The network has heard every announcement, under this name.
    void hearAnnouncement(const QString& nameHeard)
    {
        for (FakeAnnouncement* announcement : announcements_)
            emit announcement->announced(nameHeard);
    }

    bool searching() const { return !searches_.empty(); }
    // Counts searches ever made, so unlike searching() it does not go back when one is destroyed.
    int searchesMade = 0;

private:
    struct FakeAnnouncement : platform::Announcement {
        FakeAnnouncement(FakeDiscovery& discovery, Announced what) : discovery(discovery), what(std::move(what)) {}
        ~FakeAnnouncement() override { std::erase(discovery.announcements_, this); }
        FakeDiscovery& discovery;
        Announced what;
    };
    struct FakeSearch : platform::GameSearch {
        explicit FakeSearch(FakeDiscovery& discovery) : discovery(discovery) {}
        ~FakeSearch() override { std::erase(discovery.searches_, this); }
        FakeDiscovery& discovery;
    };

    bool available_ = true;
    std::vector<platform::LocalGame> games_;
    std::vector<FakeAnnouncement*> announcements_;
    std::vector<FakeSearch*> searches_;
};

} // namespace testing_support
