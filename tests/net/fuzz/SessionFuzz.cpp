// Plays a peer that sends anything at all to a network session (the match core, no
// window, no Qt) at any stage of a game, while our user fires, presses Start and
// chats when the input says so. Nothing may crash or be undefined, nothing may grow
// without bound, and the boards keep their values.
//
// Input:
//  byte 0  the starting state: bit 0 client (else server); bit 5 the peer frames;
//          bit 6 we speak only the standard texts; bits 1 to 4 the stage (modulo 9):
//          handshake, placing a full fleet, ready first, the peer ready first, our
//          move, the peer's move, waiting for the answer to our shot, lost (waiting
//          for the winner's list), won.
//  byte 1  the cut marker: the rest is cut into pieces at every occurrence of it.
//  byte 2  the action marker: a piece that begins with it is our user's action,
//          chosen by its next byte: below 100 a shot at that cell, below 160 Start,
//          else a chat line of the rest of the piece (from 208 on, of characters
//          beyond the first page).
//  Any other piece is an arrival from the peer; an empty one is the wire falling
//  quiet for a second, with a heartbeat.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "match/Match.h"
#include "match/NetworkSession.h"
#include "net/Framing.h"
#include "net/Messages.h"
#include "platform/Random.h"
#include "support/Fleet.h"

namespace {

using namespace std::chrono_literals;
using Clock = net::Link::Clock;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A network game draws nothing at random; any draw is the middle one.
class MiddleRandom final : public platform::Random {
public:
    void reseed() override {}
    double next() override { return 0.5; }
};

enum class Stage { Handshake, Placing, ReadyFirst, PeerReadyFirst, OurMove, PeersMove, AwaitingResult, Lost, Won };
constexpr int kStages = 9;

// One side of a network game, as the window drives it: it gives its name when the
// session asks, and stops where the window would end the program.
struct Side {
    Side(bool client, bool standard, bool peerFrames)
        : peerFrames(peerFrames), session(match, settings(standard), [this](std::string bytes, net::Pacing) {
              written += bytes.size();
          })
    {
        match.setMode(match::Mode::Network);
        if (client)
            session.connectedAsClient();
        else
            session.connectedAsServer();
    }

    static net::LinkSettings settings(bool standard)
    {
        net::LinkSettings wire;
        wire.framing = !standard;
        return wire;
    }

    // Takes the peer's bytes and handles every message they complete.
    void arrive(std::string_view bytes)
    {
        now += 1ms;
        session.take(bytes, now);
        drain();
    }

    // The wire falls quiet: held free text goes out, a heartbeat goes, and a framing
    // peer silent too long is gone.
    void quiet()
    {
        now += 1s;
        drain();
        session.beat();
        if (session.peerGone(now))
            ended = true;
    }

    void drain()
    {
        while (!ended) {
            const std::size_t before = written;
            const auto reaction = session.next(now);
            if (!reaction)
                break;
            // One message is answered with one message at most: a result, the
            // winner's list, the tiebreak, or the switch to framing.
            require(written - before <= 256, "a message is answered briefly");
            react(*reaction);
        }
        checkBoards();
    }

    void react(const match::Reaction& reaction)
    {
        using namespace match::reaction;
        last = reaction.index();
        if (std::holds_alternative<ClientArrived>(reaction) || std::holds_alternative<ServerAnswered>(reaction))
            session.introduce(U"Fuzz");
        if (const auto* shot = std::get_if<OpponentFired>(&reaction))
            require(shot->cell.x >= 0 && shot->cell.x <= 9 && shot->cell.y >= 0 && shot->cell.y <= 9,
                    "the peer's shot lies on the board");
        if (const auto* answer = std::get_if<ShotAnswered>(&reaction))
            require(answer->cell == match.lastShot(), "an answer is to our last shot");
        if (const auto* defeat = std::get_if<Defeated>(&reaction)) {
            for (const model::Ship& ship : defeat->survivors)
                (void)ship.cells(); // the window draws the winner's ships from these
            ended = true;       // the defeat box, then the program ends
        }
    }

    // Our user's actions, only where the window lets them happen.
    void fire(int n)
    {
        if (ended || !session.inPlay() || !match.yourMove() || session.awaitingResult())
            return;
        session.fireAt({n % 10, n / 10});
    }
    void start()
    {
        if (ended || session.inPlay() || match.yourMove() || !match.fleetComplete())
            return;
        session.start();
    }
    // Each byte a character: of the first page, or spread over the 16-bit range.
    void chat(std::string_view bytes, bool wide)
    {
        if (ended || bytes.empty())
            return;
        std::u32string line;
        for (const char c : bytes)
            line += char32_t(static_cast<unsigned char>(c)) * (wide ? 257 : 1);
        session.chat(line);
    }

    void checkBoards() const
    {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                require(match.ownGrid().at(x, y) >= 0 && match.ownGrid().at(x, y) <= 8, "a cell holds a known value");
    }

    // A message of the peer's in the setup, and what it must come to.
    template <typename Expected>
    void peerSays(std::string_view text)
    {
        std::string bytes(text);
        if (marking)
            bytes += net::kEndOfMessage;
        last = std::variant_npos;
        arrive(bytes);
        if (last != match::Reaction(Expected{}).index())
            quiet(); // a bare text of free form goes out after quiet
        require(last == match::Reaction(Expected{}).index(), "the setup goes as planned");
    }

    bool peerFrames;
    bool marking = false; // the peer has announced: its messages end with the mark
    MiddleRandom random;
    match::Match match{random};
    std::size_t written = 0;
    match::NetworkSession session;
    Clock now{0};
    std::size_t last = std::variant_npos; // the kind of the last reaction
    bool ended = false;
};

// Brings the side to the stage by the same messages and clicks a real game has.
void reach(Side& side, bool client, Stage stage)
{
    using namespace match::reaction;
    if (stage == Stage::Handshake)
        return;
    if (client)
        side.peerSays<ServerAnswered>(net::kStatusGotit);
    else
        side.peerSays<ClientArrived>(net::kStatusConnected);
    if (side.peerFrames) {
        side.arrive(std::string(net::kInfoFrames) + net::kEndOfMessage);
        side.marking = true;
    }
    side.peerSays<PeerJoined>("User:Peer");
    for (const testing_support::Placement& ship : testing_support::kFleet)
        require(side.match.placeShip({ship.x, ship.y}, ship.direction, ship.length) == match::Placement::Placed,
                "the fleet is placed");
    switch (stage) {
    case Stage::Handshake:
    case Stage::Placing: return;
    case Stage::ReadyFirst: side.session.start(); return;
    case Stage::PeerReadyFirst: side.peerSays<OpponentReady>(net::kInfoReady); return;
    case Stage::OurMove:
    case Stage::AwaitingResult:
    case Stage::Won:
        side.peerSays<OpponentReady>(net::kInfoReady);
        side.session.start();
        if (stage == Stage::OurMove)
            return;
        side.session.fireAt({9, 9});
        if (stage == Stage::Won)
            side.peerSays<ShotAnswered>("Result:Kayuk");
        return;
    case Stage::PeersMove:
    case Stage::Lost:
        side.session.start();
        side.peerSays<PlayBegins>(net::kInfoReady);
        if (stage == Stage::PeersMove)
            return;
        // The peer sinks the whole fleet; we miss in between.
        int ourShots = 0;
        for (const testing_support::Placement& ship : testing_support::kFleet)
            for (int k = 0; k < ship.length; ++k) {
                const bool across = ship.direction == model::kHorizontal;
                side.peerSays<OpponentFired>(net::shotText(across ? ship.x + k : ship.x, across ? ship.y : ship.y + k));
                if (side.session.lost())
                    return;
                side.session.fireAt({ourShots % 10, 9 - ourShots / 10});
                ++ourShots;
                side.peerSays<ShotAnswered>("Result:Miss");
            }
        require(false, "the fleet sinks");
    }
}

// The stage, as the session and the match tell it.
bool at(const Side& side, Stage stage)
{
    const match::NetworkSession& session = side.session;
    const match::Match& match = side.match;
    switch (stage) {
    case Stage::Handshake: return !session.introduced();
    case Stage::Placing: return session.introduced() && match.fleetComplete() && !match.yourMove() && !match.opponentsMove();
    case Stage::ReadyFirst: return !session.inPlay() && match.yourMove();
    case Stage::PeerReadyFirst: return !session.inPlay() && match.opponentsMove();
    case Stage::OurMove: return session.inPlay() && match.yourMove();
    case Stage::PeersMove: return session.inPlay() && match.opponentsMove() && !session.anyShotFired();
    case Stage::AwaitingResult: return session.awaitingResult();
    case Stage::Lost: return session.lost();
    case Stage::Won: return session.anyShotFired() && !session.awaitingResult() && match.opponentsMove();
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t setup = data[0];
    const bool client = (setup & 1) != 0;
    const bool peerFrames = (setup & 0x20) != 0;
    const bool standard = (setup & 0x40) != 0;
    const auto stage = static_cast<Stage>(((setup >> 1) & 0xF) % kStages);
    const char cut = static_cast<char>(data[1]);
    const char action = static_cast<char>(data[2]);
    std::string_view stream(reinterpret_cast<const char*>(data) + 3, size - 3);

    Side side(client, standard, peerFrames && !standard);
    reach(side, client, stage);
    require(at(side, stage), "the setup reaches its stage");
    for (bool more = true; more && !side.ended;) {
        const std::size_t end = std::min(stream.find(cut), stream.size());
        const std::string_view piece = stream.substr(0, end);
        more = end < stream.size();
        stream.remove_prefix(more ? end + 1 : end);
        if (piece.empty()) {
            side.quiet();
        } else if (piece.size() >= 2 && piece[0] == action) {
            const auto choice = static_cast<std::uint8_t>(piece[1]);
            if (choice < 100)
                side.fire(choice);
            else if (choice < 160)
                side.start();
            else
                side.chat(piece.substr(2), choice >= 208);
        } else {
            side.arrive(piece);
        }
    }
    side.quiet();
    return 0;
}
