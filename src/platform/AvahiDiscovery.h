#pragma once

#include <QString>
#include <vector>

#include "platform/AvahiQtPoll.h"
#include "platform/GameDiscovery.h"

#include <avahi-client/client.h>

namespace platform {

class AvahiAnnouncement;
class AvahiSearch;

// Our games announced and found through the system's avahi-daemon, over the
// D-Bus system bus (DBUS_SYSTEM_BUS_ADDRESS where set). The daemon is reached at
// the first announcement or search, not before; where it is not running, it is
// waited for, and what was asked meanwhile starts when it comes.
class AvahiDiscovery : public GameDiscovery {
    Q_OBJECT
public:
    // The kind of service our games are announced as, and what their TXT record says.
    static constexpr const char* kServiceType = "_harrowtide._tcp";
    static constexpr const char* kProtocolKey = "protocol";
    static constexpr const char* kProtocol = "1";

    AvahiDiscovery();
    ~AvahiDiscovery() override;

    std::unique_ptr<Announcement> announce(const QString& name, quint16 port) override;
    std::unique_ptr<GameSearch> search() override;
    bool available() const override;

    // What the announcements and searches work with: the client while it runs.
    AvahiClient* runningClient() const;
    void forget(AvahiAnnouncement* announcement);
    void forget(AvahiSearch* search);

private:
    static void onClientState(AvahiClient* client, AvahiClientState state, void* self);
    void reach();
    void onRunning(AvahiClient* client);
    void onLost();

    AvahiQtPoll poll_;
    AvahiClient* client_ = nullptr;
    bool running_ = false;
    // No bus to reach the daemon by: nothing will be announced or found.
    bool unreachable_ = false;
    std::vector<AvahiAnnouncement*> announcements_;
    std::vector<AvahiSearch*> searches_;
};

} // namespace platform
