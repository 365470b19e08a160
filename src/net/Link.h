#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/Expected.h"
#include "net/Messages.h"
#include "net/Receiver.h"

namespace net {

struct LinkSettings {
    // False: speak only the standard texts, never announce and ignore the peer's
    // announcement, as a program that knows nothing of framing does.
    bool framing = true;
    // Free text from a peer that does not frame is delivered after this much quiet.
    std::chrono::milliseconds quietDelivery{500};
    // Between two framing programs: a heartbeat goes out this often, and a peer
    // silent for longer than the limit is gone.
    std::chrono::milliseconds heartbeat{5000};
    std::chrono::milliseconds silenceLimit{20000};
    // How long a cut connection between two framing programs waits to be resumed
    // before the game ends as if the peer had quit.
    std::chrono::milliseconds resumeLimit{60000};
};

// A connection's token for resuming it: 128 bits from the system's random source, in hex.
std::string newToken();

// Bare messages are spaced out for a peer that reads one arrival as one message;
// framed ones need not be.
enum class Pacing { Spaced, Immediate };

// Our end of the wire, without the socket: what we send, framed or bare, and what
// we read out of what the peer sends (Receiver). It settles the switch to framing
// (Framing.h) and keeps the heartbeat.
class Link {
public:
    using Clock = Receiver::Clock;
    using Write = std::function<void(std::string bytes, Pacing pacing)>;

    Link(LinkSettings settings, Write write);

    const LinkSettings& settings() const { return settings_; }

    // Tells the peer that we read framed messages (once; nothing with framing off).
    void announce();
    void send(std::string_view message);

    // A goodbye among the bytes is heard at once, even while earlier messages wait
    // to be read (behind a box): the peer is leaving whatever they say. So is the
    // answer to our resume: what we kept goes out again without waiting for them.
    void take(std::string_view bytes, Clock now);
    // The next message of the peer's; announcements are taken here and not passed on.
    std::optional<std::string> next(const Expected& expected, Clock now);
    std::optional<Clock> deliveryDue() const { return receiver_.deliveryDue(); }
    bool holding() const { return receiver_.holding(); }

    // Bytes of the peer's wait unread below us: it is alive.
    void peerActive(Clock now) { activeAt_ = std::max(activeAt_, now); }
    // A heartbeat to a peer that reads framed messages; it carries the count of
    // numbered messages read when that has grown since the last one.
    void beat();
    // A peer whose stream is framed sends heartbeats; silence beyond the limit means it is gone.
    bool peerGone(Clock now) const;

    bool framing() const { return framing_; }       // we mark the end of what we send
    bool peerFrames() const { return receiver_.framed(); }

    // Resuming a connection that broke, between two framing programs (Framing.h).
    // The server gives the token once both frame; the client takes it in next().
    void giveToken(std::string token);
    // The client: the peer gives the token (a server never takes one).
    void takeTokenFromPeer() { takesToken_ = true; }
    const std::string& token() const { return token_; }
    bool resumable() const { return framing_ && receiver_.framed() && !token_.empty(); }
    // The connection is gone: nothing is written until it is resumed (what is sent
    // meanwhile is kept). The messages that came whole are kept to be read; what
    // came of a message cut in the middle is dropped: it comes again whole.
    void cut();
    bool isCut() const { return cut_; }
    // Client, on a new connection: asks to resume; the server's answer, read by
    // next(), resumes.
    void askToResume();
    // Server: the first message of a new connection while cut. False, and nothing
    // written, unless it resumes this connection; then answers and resumes.
    bool acceptResume(const ResumeRequest& request, Clock now);
    // A side that leaves for good says so before it closes.
    void sayGoodbye();
    // What a client that leaves for good while cut says on a connection of its
    // own: this game's resume request, then its goodbye. Empty when there is
    // nothing to resume.
    std::string farewellWhileCut() const;
    bool peerSaidGoodbye() const { return peerSaidGoodbye_; }
    // Numbered messages read, and sent, on this connection.
    std::uint64_t received() const { return received_; }
    std::uint64_t sent() const { return keptFrom_ + kept_.size(); }
    // Numbered messages sent that the peer has not acknowledged yet.
    std::size_t kept() const { return kept_.size(); }

private:
    void heardAnnouncement();
    void writeFramed(std::string_view message);
    // A message of the resume protocol, taken here; false for a game message.
    bool takeControl(const std::string& message);
    void resumeFrom(std::uint64_t peerReceived);
    void forgetUpTo(std::uint64_t peerReceived);

    LinkSettings settings_;
    Write write_;
    Receiver receiver_;
    bool announced_ = false;
    bool framing_ = false;
    Clock activeAt_{0};
    std::string token_;
    bool takesToken_ = false;
    bool cut_ = false;
    bool awaitingResumeAnswer_ = false;
    bool peerSaidGoodbye_ = false;
    std::uint64_t received_ = 0;
    std::uint64_t acknowledged_ = 0; // the count our last acknowledgement carried
    // Every numbered message we sent that the peer may not have yet, framed, and
    // the number of the last one before them.
    std::deque<std::string> kept_;
    std::uint64_t keptFrom_ = 0;
    // Whole messages that had come when the connection was cut, not read yet.
    std::deque<std::string> held_;
};

} // namespace net
