#include "platform/AvahiQtPoll.h"

#include <QSocketNotifier>
#include <QTimer>
#include <avahi-common/timeval.h>
#include <cmath>

// Avahi names the types it calls back with; they are ours to define.
struct AvahiWatch : QObject {
    AvahiWatch(QObject* owner, int fd, AvahiWatchCallback callback, void* userdata)
        : QObject(owner), read(fd, QSocketNotifier::Read, this), write(fd, QSocketNotifier::Write, this),
          fd(fd), callback(callback), userdata(userdata)
    {
        connect(&read, &QSocketNotifier::activated, this, [this] { happen(AVAHI_WATCH_IN); });
        connect(&write, &QSocketNotifier::activated, this, [this] { happen(AVAHI_WATCH_OUT); });
    }

    void watchFor(AvahiWatchEvent events)
    {
        read.setEnabled(events & AVAHI_WATCH_IN);
        write.setEnabled(events & AVAHI_WATCH_OUT);
    }

    void happen(AvahiWatchEvent event)
    {
        lastEvents = event;
        callback(this, fd, event, userdata);
    }

    // Freed by avahi, perhaps from inside its own callback: it says nothing
    // more and goes once the event that called it is over.
    void retire()
    {
        read.disconnect(this);
        write.disconnect(this);
        watchFor(AvahiWatchEvent(0));
        deleteLater();
    }

    QSocketNotifier read;
    QSocketNotifier write;
    int fd;
    AvahiWatchCallback callback;
    void* userdata;
    AvahiWatchEvent lastEvents = AvahiWatchEvent(0);
};

struct AvahiTimeout : QObject {
    AvahiTimeout(QObject* owner, AvahiTimeoutCallback callback, void* userdata)
        : QObject(owner), timer(this), callback(callback), userdata(userdata)
    {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this] { this->callback(this, this->userdata); });
    }

    // Null: no time set.
    void setFor(const struct timeval* when)
    {
        timer.stop();
        if (!when)
            return;
        // avahi_age is how long ago `when` was, in microseconds: negative while it is ahead.
        const AvahiUsec ahead = -avahi_age(when);
        timer.start(ahead <= 0 ? 0 : int(std::min<AvahiUsec>((ahead + 999) / 1000, 24 * 3600 * 1000)));
    }

    void retire()
    {
        timer.stop();
        timer.disconnect(this);
        deleteLater();
    }

    QTimer timer;
    AvahiTimeoutCallback callback;
    void* userdata;
};

namespace platform {
namespace {

QObject* owner(const AvahiPoll* api)
{
    return static_cast<QObject*>(api->userdata);
}

} // namespace

AvahiQtPoll::AvahiQtPoll()
{
    poll_.userdata = static_cast<QObject*>(this);
    poll_.watch_new = [](const AvahiPoll* api, int fd, AvahiWatchEvent events, AvahiWatchCallback callback,
                         void* userdata) -> AvahiWatch* {
        auto* watch = new AvahiWatch(owner(api), fd, callback, userdata);
        watch->watchFor(events);
        return watch;
    };
    poll_.watch_update = [](AvahiWatch* watch, AvahiWatchEvent events) { watch->watchFor(events); };
    poll_.watch_get_events = [](AvahiWatch* watch) { return watch->lastEvents; };
    poll_.watch_free = [](AvahiWatch* watch) { watch->retire(); };
    poll_.timeout_new = [](const AvahiPoll* api, const struct timeval* when, AvahiTimeoutCallback callback,
                           void* userdata) -> AvahiTimeout* {
        auto* timeout = new AvahiTimeout(owner(api), callback, userdata);
        timeout->setFor(when);
        return timeout;
    };
    poll_.timeout_update = [](AvahiTimeout* timeout, const struct timeval* when) { timeout->setFor(when); };
    poll_.timeout_free = [](AvahiTimeout* timeout) { timeout->retire(); };
}

// What avahi freed but the event loop has not yet deleted goes with its owner.
AvahiQtPoll::~AvahiQtPoll() = default;

} // namespace platform
