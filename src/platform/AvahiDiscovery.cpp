/*
 * Announces a game on the local network and finds the games of others through the Avahi daemon.
 * One client serves all announcements and searches: each is listed in works_, started when the
 * client runs and stopped when it is lost, so work begun before the daemon is up just waits.
 * Avahi's callbacks change state at once but leave the signals to the event loop. The discovery
 * object and its work may be destroyed in either order, since detach() and leave() cut the link
 * from either end.
 */
#include "platform/AvahiDiscovery.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <cstdio>
#include <map>

namespace platform {
namespace {

// The longest name a service may have on the network, in bytes of UTF-8.
constexpr qsizetype kLongestName = 63;

QByteArray serviceName(const QString& name)
{
    QString fitted = name;
    // Cuts whole characters: half a surrogate pair would not encode properly. For example, 32
    // times "é" is 64 bytes, so one is dropped and 62 bytes remain.
    while (fitted.toUtf8().size() > kLongestName)
        fitted.chop(fitted.size() > 1 && fitted.back().isLowSurrogate() ? 2 : 1);
    return fitted.toUtf8();
}

// What is said of the game reaches the game code only from the event loop, never
// from inside avahi's own callbacks: a receiver may end the search or the
// announcement that is telling it. Nothing is told once `teller` is gone.
template <typename Tell>
void tellLater(QObject* teller, Tell tell)
{
    QMetaObject::invokeMethod(teller, std::move(tell), Qt::QueuedConnection);
}

void complain(const char* what, int error)
{
    std::fprintf(stderr, "harrowtide: %s on the local network: %s\n", what, avahi_strerror(error));
}

} // namespace

// For a discovery object that is going away: the work lets go of its Avahi objects while the
// client still exists, and the null pointer keeps a later leave() from calling into the destroyed
// object.
void AvahiWork::detach()
{
    stop();
    discovery_ = nullptr;
}

// Called from the destructors of the derived classes, because stop() is virtual and their override
// is out of reach once the base destructor runs. After a detach() the second stop() finds nothing
// left to free.
void AvahiWork::leave()
{
    stop();
    if (discovery_)
        discovery_->forget(this);
}

class AvahiAnnouncement : public Announcement, public AvahiWork {
public:
    AvahiAnnouncement(AvahiDiscovery* discovery, QByteArray name, quint16 port)
        : AvahiWork(discovery), name_(std::move(name)), port_(port)
    {
    }

    ~AvahiAnnouncement() override { leave(); }

    void start(AvahiClient* client) override
    {
        // A second start is normal: when the client runs at once, onRunning() starts the work
        // inside reach(), and begin() then starts it again.
        if (group_)
            return;
        group_ = avahi_entry_group_new(client, &AvahiAnnouncement::onGroupState, this);
        if (!group_) {
            complain("Cannot announce the game", avahi_client_errno(client));
            return;
        }
        publish();
    }

    // The announcement is withdrawn.
    void stop() override
    {
        // The handle is cleared as it is freed, so stopping twice does no harm and a later start()
        // makes a new group.
        if (group_)
            avahi_entry_group_free(std::exchange(group_, nullptr));
    }

private:
    static void onGroupState(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self)
    {
        auto* announcement = static_cast<AvahiAnnouncement*>(self);
        switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            // The name is copied now, since a collision may change name_ before the event loop
            // delivers this.
            tellLater(announcement, [announcement, name = QString::fromUtf8(announcement->name_)] {
                emit announcement->announced(name);
            });
            return;
        case AVAHI_ENTRY_GROUP_COLLISION:
            // Another game of the same name on the network: ours takes the next free one.
            announcement->rename();
            // The refused entry has to leave the group before the service is added under its new
            // name.
            avahi_entry_group_reset(group);
            announcement->publish();
            return;
        case AVAHI_ENTRY_GROUP_FAILURE:
            complain("Cannot announce the game", avahi_client_errno(avahi_entry_group_get_client(group)));
            return;
        default:
            return;
        }
    }

    void publish()
    {
        // A name taken on this computer is refused at once; the network's collisions come later.
        for (int tries = 0; tries < 100; ++tries) {
            // The record reads key=value, and speaksOurProtocol() looks for the same key on the
            // searching side. The null domain and host below mean Avahi's defaults, and the last
            // null ends the list of records.
            const QByteArray txt = QByteArray(AvahiDiscovery::kProtocolKey) + '=' + AvahiDiscovery::kProtocol;
            const int result = avahi_entry_group_add_service(
                group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_.constData(),
                AvahiDiscovery::kServiceType, nullptr, nullptr, port_, txt.constData(), nullptr);
            if (result == AVAHI_ERR_COLLISION) {
                rename();
                avahi_entry_group_reset(group_);
                continue;
            }
            // Adding only fills the group; the commit has it announced, and success is told later
            // through onGroupState().
            if (result >= 0)
                avahi_entry_group_commit(group_);
            else
                complain("Cannot announce the game", result);
            return;
        }
    }

    void rename()
    {
        // Avahi counts up: "Harbour" becomes "Harbour #2", then "Harbour #3". The result is
        // Avahi's memory, so it is copied into name_ and given back with avahi_free.
        char* other = avahi_alternative_service_name(name_.constData());
        name_ = other;
        avahi_free(other);
    }

    // UTF-8, and the name in use now rather than the one asked for: it outlasts stop(), so after a
    // daemon restart the game is announced under the name it last took.
    QByteArray name_;
    quint16 port_;
    AvahiEntryGroup* group_ = nullptr;
};

class AvahiSearch : public GameSearch, public AvahiWork {
public:
    explicit AvahiSearch(AvahiDiscovery* discovery) : AvahiWork(discovery) {}

    ~AvahiSearch() override { leave(); }

    void start(AvahiClient* client) override
    {
        // As with an announcement, begin() may start a search that onRunning() has just started.
        if (browser_)
            return;
        browser_ = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                             AvahiDiscovery::kServiceType, nullptr, AvahiLookupFlags(0),
                                             &AvahiSearch::onBrowse, this);
        if (!browser_)
            complain("Cannot look for games", avahi_client_errno(client));
    }

    // Every game found is gone from what this reports.
    void stop() override
    {
        // Resolvers and browser hold a bare pointer to this object, so they must be gone before it
        // is.
        for (AvahiServiceResolver* resolver : std::exchange(resolvers_, {}))
            avahi_service_resolver_free(resolver);
        if (browser_)
            avahi_service_browser_free(std::exchange(browser_, nullptr));
        // Only games that were reported are told as lost. When the search itself is being
        // destroyed, these queued calls vanish with it; when the daemon is lost, they arrive, and
        // a restart finds the games anew.
        for (const auto& [name, game] : std::exchange(games_, {})) {
            if (game.reported)
                tellLater(this, [this, name = name] { emit lost(name); });
        }
    }

private:
    // A game is seen once for each network interface and address family it is
    // announced on; it is reported once, and gone when the last sighting is.
    struct Sightings {
        // Sightings added less those removed. A game seen on two interfaces over IPv4 and IPv6
        // counts 4; three removals leave it listed and the fourth makes it lost.
        int count = 0;
        bool reported = false;
    };

    static void onBrowse(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                         AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                         AvahiLookupResultFlags, void* self)
    {
        auto* search = static_cast<AvahiSearch*>(self);
        switch (event) {
        case AVAHI_BROWSER_NEW: {
            Sightings& game = search->games_[QString::fromUtf8(name)];
            ++game.count;
            // Until one answer has been reported, each new sighting is resolved too, because an
            // earlier one may fail.
            if (!game.reported)
                search->resolve(avahi_service_browser_get_client(browser), interface, protocol, name, type, domain);
            return;
        }
        case AVAHI_BROWSER_REMOVE: {
            const auto game = search->games_.find(QString::fromUtf8(name));
            // The removal is counted in the condition itself, and only for a known game; find()
            // rather than [] keeps an unknown name from creating an entry.
            if (game == search->games_.end() || --game->second.count > 0)
                return;
            // The lambda takes its own copy of the name, as the entry is erased next. A game never
            // reported goes without a word.
            if (game->second.reported)
                tellLater(search, [search, name = game->first] { emit search->lost(name); });
            search->games_.erase(game);
            return;
        }
        case AVAHI_BROWSER_FAILURE:
            complain("Cannot look for games", avahi_client_errno(avahi_service_browser_get_client(browser)));
            return;
        default:
            return;
        }
    }

    // Asks for the host, address and port behind one sighting. The resolver stays in resolvers_
    // until onResolved() or stop() frees it, whichever comes first.
    void resolve(AvahiClient* client, AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                 const char* type, const char* domain)
    {
        // An IPv4 address: the one that any player can type, and that any of our servers takes.
        if (AvahiServiceResolver* resolver = avahi_service_resolver_new(
                client, interface, protocol, name, type, domain, AVAHI_PROTO_INET, AvahiLookupFlags(0),
                &AvahiSearch::onResolved, this))
            resolvers_.push_back(resolver);
    }

    static void onResolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                           const char* name, const char*, const char*, const char* host, const AvahiAddress* address,
                           uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags, void* self)
    {
        auto* search = static_cast<AvahiSearch*>(self);
        if (event == AVAHI_RESOLVER_FOUND && speaksOurProtocol(txt)) {
            const auto game = search->games_.find(QString::fromUtf8(name));
            // Several resolvers may run for one game, and it may have gone meanwhile: only the
            // first fitting answer for a game still listed is reported.
            if (game != search->games_.end() && !game->second.reported) {
                game->second.reported = true;
                char text[AVAHI_ADDRESS_STR_MAX] = {};
                avahi_address_snprint(text, sizeof text, address);
                // Everything is copied into the LocalGame, because Avahi's strings and address
                // last only as long as this callback.
                tellLater(search, [search, found = LocalGame{game->first, QString::fromUtf8(host),
                                                              QString::fromLatin1(text), port}] {
                    emit search->found(found);
                });
            }
        }
        // One answer is enough, whether found, failed or foreign; a kept resolver would go on
        // reporting changes. It leaves the list before it is freed, so stop() cannot free it a
        // second time. Avahi allows freeing a resolver in its own callback.
        std::erase(search->resolvers_, resolver);
        avahi_service_resolver_free(resolver);
    }

    // A game of another protocol could not be played with: it is not listed.
    static bool speaksOurProtocol(AvahiStringList* txt)
    {
        // The item still belongs to txt, while key and value are allocated for us and must be
        // freed. A key without '=' leaves value null and counts as foreign.
        AvahiStringList* item = avahi_string_list_find(txt, AvahiDiscovery::kProtocolKey);
        char* key = nullptr;
        char* value = nullptr;
        if (!item || avahi_string_list_get_pair(item, &key, &value, nullptr) < 0)
            return false;
        const bool ours = value && qstrcmp(value, AvahiDiscovery::kProtocol) == 0;
        avahi_free(key);
        avahi_free(value);
        return ours;
    }

    AvahiServiceBrowser* browser_ = nullptr;
    std::vector<AvahiServiceResolver*> resolvers_;
    std::map<QString, Sightings> games_;
};

AvahiDiscovery::AvahiDiscovery() = default;

AvahiDiscovery::~AvahiDiscovery()
{
    // The work lets go first: freeing the client also frees the groups, browsers and resolvers
    // made from it, and their owners would be left with dead handles.
    for (AvahiWork* work : std::exchange(works_, {}))
        work->detach();
    if (client_)
        avahi_client_free(client_);
}

template <typename Work, typename... Arguments>
std::unique_ptr<Work> AvahiDiscovery::begin(Arguments&&... arguments)
{
    auto work = std::make_unique<Work>(this, std::forward<Arguments>(arguments)...);
    // Listed before reach(), since the client may report that it runs while it is being created,
    // and onRunning() starts only what is listed. The list does not own the work; the caller does.
    works_.push_back(work.get());
    reach();
    // A client that was already running sends no new notice, so the work is started here;
    // otherwise it waits for onRunning().
    if (running_)
        work->start(client_);
    return work;
}

std::unique_ptr<Announcement> AvahiDiscovery::announce(const QString& name, quint16 port)
{
    return begin<AvahiAnnouncement>(serviceName(name), port);
}

std::unique_ptr<GameSearch> AvahiDiscovery::search()
{
    return begin<AvahiSearch>();
}

bool AvahiDiscovery::available() const
{
    return running_;
}

void AvahiDiscovery::forget(AvahiWork* work)
{
    std::erase(works_, work);
}

void AvahiDiscovery::reach()
{
    // Safe to repeat: an existing client is kept, and after a failed creation no further attempt
    // is made.
    if (client_ || unreachable_)
        return;
    int error = 0;
    // Without a daemon yet, the client waits for one (and tells when it runs).
    client_ = avahi_client_new(poll_.poll(), AVAHI_CLIENT_NO_FAIL, &AvahiDiscovery::onClientState, this, &error);
    if (!client_)
        unreachable_ = true;
}

void AvahiDiscovery::onClientState(AvahiClient* client, AvahiClientState state, void* self)
{
    auto* discovery = static_cast<AvahiDiscovery*>(self);
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        discovery->onRunning(client);
        return;
    case AVAHI_CLIENT_FAILURE:
        discovery->onLost();
        if (avahi_client_errno(client) == AVAHI_ERR_DISCONNECTED) {
            // The daemon went away: a new client waits for it to come back. Not
            // from inside the old one's callback, which is still running.
            QTimer::singleShot(0, discovery, [discovery] {
                // Things may have changed before the timer fires, so a client that is gone or
                // running again is left alone. The work was stopped in onLost(), so nothing still
                // uses the old client, and client_ must be null for reach() to create another.
                if (discovery->client_ && !discovery->running_) {
                    avahi_client_free(std::exchange(discovery->client_, nullptr));
                    discovery->reach();
                }
            });
        }
        return;
    // The daemon is not ready to serve in these states; the work is stopped and starts afresh at
    // the next running state.
    case AVAHI_CLIENT_S_REGISTERING:
    case AVAHI_CLIENT_S_COLLISION:
    case AVAHI_CLIENT_CONNECTING:
        discovery->onLost();
        return;
    default:
        return;
    }
}

void AvahiDiscovery::onRunning(AvahiClient* client)
{
    // Called while avahi_client_new runs too, before client_ is set.
    client_ = client;
    running_ = true;
    // The signals are queued, so no receiver can add or remove work during this loop.
    for (AvahiWork* work : works_)
        work->start(client);
    // running_ is read when the signal is delivered, so after a quick change the receiver hears
    // the latest state.
    tellLater(this, [this] { emit availabilityChanged(running_); });
}

void AvahiDiscovery::onLost()
{
    // Several of these states may follow one another; only a real change from running to not
    // running is told.
    const bool was = std::exchange(running_, false);
    for (AvahiWork* work : works_)
        work->stop();
    if (was)
        tellLater(this, [this] { emit availabilityChanged(running_); });
}

} // namespace platform
