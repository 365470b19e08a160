#pragma once

#include <QString>
#include <vector>

#include "platform/AvahiQtPoll.h"
#include "platform/GameDiscovery.h"

#include <avahi-client/client.h>

namespace platform {

class AvahiDiscovery;

// What one of our objects has the daemon do (announce, or look for games):
// started whenever the daemon's client runs, stopped when it goes.
class AvahiWork {
public:
    explicit AvahiWork(AvahiDiscovery* discovery) : discovery_(discovery) {}
    virtual ~AvahiWork() = default;
    AvahiWork(const AvahiWork&) = delete;
    AvahiWork& operator=(const AvahiWork&) = delete;

    virtual void start(AvahiClient* client) = 0;
    virtual void stop() = 0;
    // The discovery ends before this: stopped, with nobody left to tell.
    void detach();

protected:
    // From the destructor of what does the work, while its stop() is still its own.
    void leave();

private:
    AvahiDiscovery* discovery_;
};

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

    void forget(AvahiWork* work);

private:
    static void onClientState(AvahiClient* client, AvahiClientState state, void* self);
    void reach();
    void onRunning(AvahiClient* client);
    void onLost();
    // Started at once if the client runs, else when it does.
    template <typename Work, typename... Arguments>
    std::unique_ptr<Work> begin(Arguments&&... arguments);

    AvahiQtPoll poll_;
    AvahiClient* client_ = nullptr;
    bool running_ = false;
    // No bus to reach the daemon by: nothing will be announced or found.
    bool unreachable_ = false;
    std::vector<AvahiWork*> works_;
};

} // namespace platform
