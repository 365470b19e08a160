#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace match {

// What the connection's rules decide, for the side that holds the sockets and
// the window to carry out, in order.
namespace connection {

struct Connected {                // the server has taken our first knock
    bool operator==(const Connected&) const = default;
};
struct Failed {                   // our first knock went nowhere; the socket says why
    bool operator==(const Failed&) const = default;
};
struct Knock {                    // connect to the server, first or again
    std::string host;
    std::uint16_t port;
    bool operator==(const Knock&) const = default;
};
struct CloseSocket {              // the broken connection is dropped, with what was queued for it
    bool operator==(const CloseSocket&) const = default;
};
struct Cut {                      // the connection broke and is being resumed
    bool operator==(const Cut&) const = default;
};
struct TimeLeft {                 // of the resume, in whole seconds rounded up; once a second
    int seconds;
    bool operator==(const TimeLeft&) const = default;
};
struct Resumed {                  // back, nothing lost
    bool operator==(const Resumed&) const = default;
};
struct PeerLeft {                 // said goodbye, closed, fell silent or stayed cut too long; once
    bool operator==(const PeerLeft&) const = default;
};
struct Deliver {                  // messages may wait: the window takes them now, one after another
    bool operator==(const Deliver&) const = default;
};
struct OpenDoor {                 // server: a second listener on the game's port, for this game's return
    std::uint16_t port;
    bool operator==(const OpenDoor&) const = default;
};
struct CloseDoor {
    bool operator==(const CloseDoor&) const = default;
};
struct FlushAndClose {            // we leave: what is queued still goes out, then the connection closes
    bool operator==(const FlushAndClose&) const = default;
};
struct Farewell {                 // a client leaving while cut says so on a connection of its own
    std::string host;
    std::uint16_t port;
    std::string bytes;
    bool operator==(const Farewell&) const = default;
};

} // namespace connection

using ConnectionAction =
    std::variant<connection::Connected, connection::Failed, connection::Knock, connection::CloseSocket,
                 connection::Cut, connection::TimeLeft, connection::Resumed, connection::PeerLeft,
                 connection::Deliver, connection::OpenDoor, connection::CloseDoor, connection::FlushAndClose,
                 connection::Farewell>;
using ConnectionActions = std::vector<ConnectionAction>;

} // namespace match
