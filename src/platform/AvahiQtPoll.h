#pragma once

#include <QObject>
#include <avahi-common/watch.h>

namespace platform {

// Avahi's main-loop interface over Qt's own: its file watches are socket
// notifiers and its timeouts single-shot timers, so that the discovery client
// runs on the program's one thread and event loop, with no thread of its own.
// Must outlive every client made with it.
class AvahiQtPoll : public QObject {
    Q_OBJECT
public:
    AvahiQtPoll();
    ~AvahiQtPoll() override;

    const AvahiPoll* poll() const { return &poll_; }

private:
    AvahiPoll poll_{};
};

} // namespace platform
