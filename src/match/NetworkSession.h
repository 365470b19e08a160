#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/Match.h"
#include "match/Reaction.h"
#include "net/Expected.h"
#include "net/Link.h"

namespace match {

// What Start did in a network game.
enum class Readiness { OpponentWaits, PlayBegins };

// A network game from this side: the stage of the session (handshake, names,
// readiness, play, the end), what it accepts from the peer at this moment, what it
// answers, and our end of the wire. Every message the peer sends is checked here
// before it touches a board. Plays on a Match; knows nothing of sockets or windows.
class NetworkSession {
public:
    NetworkSession(Match& match, net::LinkSettings settings, net::Link::Write write);

    // A connection is made: a fresh link, nothing announced or held. The client
    // greets the server at once.
    void connectedAsServer();
    void connectedAsClient();
    bool isServer() const { return isServer_; }

    // Bytes from the peer, and the messages in them one at a time, each read
    // against the state the one before it left.
    void take(std::string_view bytes, net::Link::Clock now) { link_.take(bytes, now); }
    std::optional<Reaction> next(net::Link::Clock now);
    // What the session waits for from the peer now.
    net::Expected expected() const;

    // The user's side of the conversation.
    void introduce(const std::u32string& name);
    Readiness start();
    bool fireAt(model::Cell cell); // false: that cell was fired at before
    void chat(const std::u32string& line);

    // Keeping the wire alive: see net::Link.
    std::optional<net::Link::Clock> deliveryDue() const { return link_.deliveryDue(); }
    const net::LinkSettings& settings() const { return link_.settings(); }
    void beat() { link_.beat(); }
    void peerActive(net::Link::Clock now) { link_.peerActive(now); }
    bool peerGone(net::Link::Clock now) const { return link_.peerGone(now); }

    bool introduced() const { return introduced_; }
    bool inPlay() const { return inPlay_; }
    bool awaitingResult() const { return awaitingResult_; }
    bool anyShotFired() const { return anyShotFired_; }
    bool lost() const { return lost_; }

private:
    Reaction handle(const std::string& message);
    Reaction handleShot(std::string_view body);
    Reaction handleResult(std::string_view body);
    Reaction handleInfo(std::string_view body);
    Reaction handleRemain(std::string_view body);
    void freshLink(bool asServer);

    Match& match_;
    net::LinkSettings settings_;
    net::Link::Write write_;
    net::Link link_;
    // This side has given its name, play has begun, this side waits for the answer
    // to its shot, a shot has been fired by either side (the first-move tiebreak is
    // void after one), and this side has answered its own defeat (only then may the
    // winner's ships be shown).
    bool isServer_ = false;
    bool introduced_ = false;
    bool inPlay_ = false;
    bool awaitingResult_ = false;
    bool anyShotFired_ = false;
    bool lost_ = false;
};

} // namespace match
