#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "match/ConnectionAction.h"
#include "match/NetworkSession.h"

namespace match {

// The rules of the connection to the other program, without sockets, timers or
// a window. Told what happened (bytes in, a close, a knock taken or failed, a
// caller at the door, time passing) and when, it answers what to do, in order,
// and when to wake it next.
//
// Between two framing programs a connection that breaks without a goodbye is
// cut, not gone: the client knocks again, sooner first and then every two
// seconds, the server opens a door for this game's client only, and the session
// resends what the other side missed; after the wire's resume limit the peer is
// gone after all. Any other close, a goodbye, or the peer's silence beyond the
// limit, is the peer leaving, told once. A goodbye is heard as soon as it has
// come whole, and so are the bytes that came before a close, even while the
// window has not taken the messages ahead of them.
class ConnectionRules {
public:
    using Clock = net::Link::Clock;
    using Actions = ConnectionActions;

    // The client knocks again after these waits, the last one over and over.
    static constexpr std::array<std::chrono::milliseconds, 4> kKnockDelays{
        std::chrono::milliseconds(250), std::chrono::milliseconds(500), std::chrono::milliseconds(1000),
        std::chrono::milliseconds(2000)};
    // The resume's countdown shows again after this.
    static constexpr std::chrono::milliseconds kCountdownStep{1000};

    explicit ConnectionRules(NetworkSession& session);

    // Begun by the user: the server waits on its port, the client knocks at the server's.
    void listening(std::uint16_t port) { port_ = port; }
    Actions knockAt(std::string host, std::uint16_t port);

    // What the sockets report.
    Actions connectedAsServer(Clock now);
    Actions connectedAsClient(Clock now);
    Actions connectFailed(Clock now);
    Actions bytesIn(std::string_view bytes, Clock now);
    // The peer closed, or the connection broke; with what it had sent before, unread.
    Actions closed(std::string_view bytesBefore, Clock now);

    // A caller at the server's door: only one with this game's token comes in.
    bool admits(std::string_view request) const;
    // ... and it is in: its request, and what it sent after it.
    Actions returned(std::string_view request, std::string_view rest, Clock now);

    // Time has passed; nextWake() says when something is due: a heartbeat and a
    // look at the peer's silence, free text of a peer that does not frame, the
    // countdown of a cut, the next knock. None once the peer has left.
    Actions tick(Clock now);
    std::optional<Clock> nextWake() const;
    // How often a heartbeat goes out and the peer's silence is looked at.
    std::chrono::milliseconds heartbeatPace() const;

    // The window takes the peer's messages, one at a time, showing each before it
    // takes the next. Bytes that come meanwhile wait behind the one it shows, and
    // are taken in the same round; a goodbye among them does not wait.
    void beginDelivery() { delivering_ = true; }
    std::optional<Reaction> next(Clock now);
    Actions endDelivery(Clock now);

    // We leave for good: a goodbye to a peer that understands one.
    Actions leave();

    bool isCut() const { return cutSince_.has_value(); }
    bool peerLeft() const { return peerLeft_; }

private:
    Actions startCut(Clock now);
    Actions peerLeaves();
    void knockLater(Clock now);
    // The link has come back: the cut is over.
    void resumedIfBack(Actions& actions, Clock now);
    void deliverUnlessDelivering(Actions& actions) const;
    bool over() const { return left_ || peerLeft_; }

    NetworkSession& session_;
    std::string host_;
    std::uint16_t port_ = 0;
    // Heartbeats, and the look at the peer's silence, once connected.
    std::optional<Clock> nextBeat_;
    std::optional<Clock> deliveryDue_;
    bool delivering_ = false;
    // Set while the connection is cut: since when, the next second of the
    // countdown, and the client's next knock.
    std::optional<Clock> cutSince_;
    Clock nextCountdown_{0};
    std::optional<Clock> nextKnock_;
    std::size_t knocks_ = 0;
    bool doorOpen_ = false;
    bool peerLeft_ = false;
    bool left_ = false;
};

} // namespace match
