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

// Who fires first once both sides are ready. In the first game on a connection
// the side ready second does; in a game after that, the loser of the one before,
// which both sides know, so no race between the two Starts can change it.
enum class FirstMove { ReadySecond, Us, Opponent };

// A network game from this side: the stage of the session (handshake, names,
// readiness, play, the end, another game), what it accepts from the peer at this
// moment, what it answers, and our end of the wire. Every message the peer sends is
// checked here before it touches a board. Plays on the match it is given, which
// holds each game in turn; the link and the names outlive the games. Knows
// nothing of sockets or windows.
class NetworkSession {
public:
    NetworkSession(Match& match, net::LinkSettings settings, net::Link::Write write);

    // A connection is made: a fresh link, nothing announced or held. The client
    // greets the server at once.
    void connectedAsServer();
    void connectedAsClient();
    bool isServer() const { return isServer_; }

    // Another game on the same connection (the match holds it now), with fresh
    // flags: nothing of the game before is carried over but the link, the names,
    // who is server, and who lost, who fires first in the new game.
    void newGame();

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

    // Another game after this one: only between two programs that both frame
    // (a standard peer never hears of it), and only once this game has ended
    // by its rules. offerRematch says we want one; true when the peer had
    // asked already, so that both want it. The peer's later ask is the
    // reaction RematchAgreed.
    bool rematchPossible() const;
    bool offerRematch();

    // Keeping the wire alive: see net::Link.
    std::optional<net::Link::Clock> deliveryDue() const { return link_.deliveryDue(); }
    const net::LinkSettings& settings() const { return link_.settings(); }
    void beat() { link_.beat(); }
    bool peerGone(net::Link::Clock now) const { return link_.peerGone(now); }

    // A connection that breaks between two framing programs is cut, not gone: see
    // net::Link. The session gives the token as server once both frame.
    bool resumable() const { return link_.resumable(); }
    void cut() { link_.cut(); }
    bool isCut() const { return link_.isCut(); }
    void askToResume() { link_.askToResume(); }
    bool resumes(const net::ResumeRequest& request) const;
    bool acceptResume(const net::ResumeRequest& request, net::Link::Clock now);
    void sayGoodbye() { link_.sayGoodbye(); }
    std::string farewellWhileCut() const { return link_.farewellWhileCut(); }
    bool peerSaidGoodbye() const { return link_.peerSaidGoodbye(); }
    // Messages we sent that the peer has not acknowledged yet.
    std::size_t keptMessages() const { return link_.kept(); }

    bool introduced() const { return introduced_; }
    bool inPlay() const { return game_.inPlay; }
    bool awaitingResult() const { return game_.awaitingResult; }
    bool anyShotFired() const { return game_.anyShotFired; }
    bool lost() const { return game_.lost; }
    // The game has ended by its rules: our defeat answered with the winner's
    // ships, or our shot answered as the last.
    bool over() const { return game_.defeatShown || game_.won; }

private:
    Reaction handle(const std::string& message);
    Reaction handleShot(std::string_view body);
    Reaction handleResult(std::string_view body);
    Reaction handleInfo(std::string_view body);
    Reaction handleRemain(std::string_view body);
    Reaction handleAgain();
    void freshLink(bool asServer);
    void beginPlay();

    // What this side knows of one game's progress, made afresh for each game.
    struct GameFlags {
        FirstMove firstMove = FirstMove::ReadySecond;
        bool inPlay = false;
        bool awaitingResult = false; // we wait for the answer to our shot
        bool anyShotFired = false;   // by either side: the first-move tiebreak is void after one
        bool lost = false;           // we answered our own defeat: only then may the winner's ships be shown
        bool defeatShown = false;    // the winner's ships came
        bool won = false;            // our shot was answered as the last
        bool weAskedAgain = false;
        bool peerAskedAgain = false;
    };

    Match& match_;
    net::LinkSettings settings_;
    net::Link::Write write_;
    net::Link link_;
    bool isServer_ = false;
    bool introduced_ = false; // this side has given its name
    GameFlags game_;
};

} // namespace match
