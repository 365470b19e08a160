#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FleetLayout.h"
#include "match/NetworkSession.h"
#include "net/Framing.h"
#include "net/Messages.h"
#include "platform/Random.h"

namespace {

using namespace match::reaction;
using match::Reaction;
using std::chrono::milliseconds;

// One program's side of a network game: its match, its session, and what it wrote.
struct Side {
    explicit Side(bool framing = true)
        : session(match, net::LinkSettings{.framing = framing},
                  [this](std::string bytes, net::Pacing) { written += bytes; })
    {
    }
    platform::ClockRandom random;
    match::Match match{random};
    match::NetworkSession session;
    std::string written; // not yet delivered to the peer
};

// Two sessions joined by a wire that delivers everything written, in order.
class Session : public ::testing::Test {
protected:
    // Delivers what `from` wrote to `to` and returns every reaction it causes.
    std::vector<Reaction> deliver(Side& from, Side& to)
    {
        to.session.take(std::exchange(from.written, {}), now);
        std::vector<Reaction> reactions;
        now += milliseconds(1000); // past any quiet delivery of free text
        while (auto reaction = to.session.next(now))
            reactions.push_back(*reaction);
        return reactions;
    }
    // The one reaction a delivery causes.
    Reaction deliverOne(Side& from, Side& to)
    {
        const auto reactions = deliver(from, to);
        EXPECT_EQ(reactions.size(), 1u);
        return reactions.empty() ? Reaction{} : reactions.front();
    }

    // Each asks for the name as soon as the other has answered, as the window does.
    void handshake()
    {
        client.session.connectedAsClient();
        server.session.connectedAsServer();
        ASSERT_TRUE(std::holds_alternative<ClientArrived>(deliverOne(client, server)));
        server.session.introduce(U"Anna");
        const auto toClient = deliver(server, client);
        ASSERT_EQ(toClient.size(), 2u);
        ASSERT_TRUE(std::holds_alternative<ServerAnswered>(toClient[0]));
        ASSERT_TRUE(std::holds_alternative<PeerJoined>(toClient[1]));
        client.session.introduce(U"Ben");
        ASSERT_TRUE(std::holds_alternative<PeerJoined>(deliverOne(client, server)));
        // The answers to the announcements: from here on both frame.
        EXPECT_TRUE(deliver(server, client).empty());
        EXPECT_TRUE(deliver(client, server).empty());
    }

    // Both fleets placed, the server ready first, so the client moves first.
    void readyToPlay()
    {
        handshake();
        testing_support::placeFleet(server.match);
        testing_support::placeFleet(client.match);
        EXPECT_EQ(server.session.start(), match::Readiness::OpponentWaits);
        EXPECT_TRUE(std::holds_alternative<OpponentReady>(deliverOne(server, client)));
        EXPECT_EQ(client.session.start(), match::Readiness::PlayBegins);
        EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(client, server)));
    }

    // The client sinks the server's fleet; the server fires at water in between.
    // The reaction to the client's last shot is left in lastAnswer.
    void clientWins()
    {
        readyToPlay();
        const auto targets = testing_support::fleetCells();
        std::vector<model::Cell> water;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                if (client.match.ownGrid().at(x, y) == 0)
                    water.push_back({x, y});
        for (std::size_t k = 0; k < targets.size(); ++k) {
            ASSERT_TRUE(client.session.fireAt(targets[k]));
            deliverOne(client, server);
            lastAnswer = deliverOne(server, client);
            ASSERT_TRUE(std::holds_alternative<ShotAnswered>(lastAnswer));
            if (k + 1 == targets.size())
                break;
            ASSERT_TRUE(server.session.fireAt(water[k]));
            const Reaction landed = deliverOne(server, client);
            ASSERT_TRUE(std::holds_alternative<OpponentFired>(landed));
            deliverOne(client, server);
        }
    }

    net::Link::Clock now{0};
    Side server, client;
    Reaction lastAnswer;
};

TEST_F(Session, HandshakeTradesNames)
{
    handshake();
    EXPECT_EQ(server.match.opponentName(), U"Ben");
    EXPECT_EQ(client.match.opponentName(), U"Anna");
    EXPECT_TRUE(server.session.isServer());
    EXPECT_FALSE(client.session.isServer());
    EXPECT_TRUE(server.session.introduced() && client.session.introduced());

    // Later, the status texts are no longer the handshake: nothing asks for a name again.
    client.written = std::string(net::kStatusConnected) + std::string(1, net::kEndOfMessage);
    const auto reactions = deliver(client, server);
    ASSERT_EQ(reactions.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Ignored>(reactions.front()));
}

TEST_F(Session, TheSideReadySecondGivesTheFirstMove)
{
    readyToPlay();
    EXPECT_TRUE(client.match.yourMove());
    EXPECT_FALSE(client.match.opponentsMove());
    EXPECT_FALSE(server.match.yourMove());
    EXPECT_TRUE(server.match.opponentsMove());
    EXPECT_TRUE(server.session.inPlay() && client.session.inPlay());
    EXPECT_TRUE(server.session.expected().shot);
    EXPECT_FALSE(client.session.expected().shot);
}

TEST_F(Session, BothReadyAtOnceTheClientsNoticeGivesTheServerTheFirstMove)
{
    handshake();
    server.session.start();
    client.session.start();
    EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(client, server)));
    EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(server, client)));
    EXPECT_FALSE(server.match.yourMove()) << "each gave the move away";
    EXPECT_FALSE(client.match.yourMove());
    EXPECT_TRUE(std::holds_alternative<TurnPassed>(deliverOne(client, server))) << "the client's tiebreak";
    EXPECT_TRUE(server.match.yourMove());
    EXPECT_TRUE(client.match.opponentsMove());
}

TEST_F(Session, AShotIsAnsweredAndPassesTheMove)
{
    readyToPlay();
    ASSERT_TRUE(client.session.fireAt({0, 0}));
    EXPECT_FALSE(client.match.yourMove()) << "the move passes as the shot leaves";
    EXPECT_TRUE(client.session.awaitingResult());
    EXPECT_FALSE(client.session.fireAt({0, 0})) << "a cell is fired at once";

    const Reaction landed = deliverOne(client, server);
    ASSERT_TRUE(std::holds_alternative<OpponentFired>(landed));
    EXPECT_EQ(std::get<OpponentFired>(landed).cell, (model::Cell{0, 0}));
    EXPECT_EQ(std::get<OpponentFired>(landed).outcome, model::ShotOutcome::Wound);
    EXPECT_EQ(std::get<OpponentFired>(landed).shipLength, 4) << "the battleship at A1";
    EXPECT_TRUE(server.match.yourMove());

    const Reaction answer = deliverOne(server, client);
    ASSERT_TRUE(std::holds_alternative<ShotAnswered>(answer));
    EXPECT_EQ(std::get<ShotAnswered>(answer).outcome, model::ShotOutcome::Wound);
    EXPECT_EQ(std::get<ShotAnswered>(answer).cell, (model::Cell{0, 0}));
    EXPECT_FALSE(client.session.awaitingResult());
}

TEST_F(Session, MessagesThatDoNotFitTheMomentAreIgnored)
{
    readyToPlay(); // the client has the move
    struct Case {
        const char* what;
        std::string message;
    } cases[] = {
        {"a shot on the client's own move", "Shot:1,1"},
        {"an answer to no shot", "Result:Dead"},
        {"the winner's ships before any defeat", "Remain:0,0,39,4"},
        {"an unknown command", "Hello:there"},
        {"an unknown Info", "Info:Something"},
        {"a second Ready, in play", "Info:Ready"},
    };
    for (const Case& c : cases) {
        server.written = c.message + std::string(1, net::kEndOfMessage);
        const auto reactions = deliver(server, client);
        ASSERT_EQ(reactions.size(), 1u) << c.what;
        EXPECT_TRUE(std::holds_alternative<Ignored>(reactions.front())) << c.what;
        EXPECT_TRUE(client.written.empty()) << c.what << ": nothing is answered";
    }
    EXPECT_TRUE(client.match.yourMove());
    EXPECT_EQ(client.match.ownGrid().at(1, 1), 0);
}

TEST_F(Session, AMalformedMessageLosesTheGame)
{
    readyToPlay();
    client.session.fireAt({9, 9});
    deliver(client, server);
    deliver(server, client); // the server has the move now
    for (const char* message : {"no colon at all", "Shot:10,1", "Shot:1"}) {
        SCOPED_TRACE(message);
        server.written = std::string(message) + std::string(1, net::kEndOfMessage);
        const auto reactions = deliver(server, client);
        ASSERT_EQ(reactions.size(), 1u);
        ASSERT_TRUE(std::holds_alternative<Defeated>(reactions.front()));
        EXPECT_TRUE(std::get<Defeated>(reactions.front()).survivors.empty());
    }
}

TEST_F(Session, AWholeGameEndsWithTheWinnersShipsShownToTheLoser)
{
    ASSERT_NO_FATAL_FAILURE(clientWins());
    EXPECT_EQ(std::get<ShotAnswered>(lastAnswer).outcome, model::ShotOutcome::FleetSunk);
    EXPECT_TRUE(server.session.lost());
    EXPECT_TRUE(server.session.expected().remain);

    // The winner's answer to the last "Kayuk" lists the ships it has left.
    const Reaction end = deliverOne(client, server);
    ASSERT_TRUE(std::holds_alternative<Defeated>(end));
    const auto& survivors = std::get<Defeated>(end).survivors;
    EXPECT_EQ(survivors.size(), 10u);
    EXPECT_EQ(survivors.front().length, 4);
}

// What the peer lists after our defeat is drawn on our board: only ships that
// could be the winner's are taken, at most a fleet of them.
struct WinnersListCase {
    const char* name;
    std::string body;
    std::size_t kept;
};

std::string elevenShips()
{
    std::string eleven;
    for (int k = 0; k < 11; ++k)
        eleven += (k ? ":" : "") + std::to_string(k % 10) + ",0,40,1";
    return eleven;
}

class WinnersList : public Session, public ::testing::WithParamInterface<WinnersListCase> {};

TEST_P(WinnersList, KeepsOnlyShipsOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(clientWins());
    client.written = "Remain:" + GetParam().body + std::string(1, net::kEndOfMessage);
    const Reaction end = deliverOne(client, server);
    ASSERT_TRUE(std::holds_alternative<Defeated>(end));
    EXPECT_EQ(std::get<Defeated>(end).survivors.size(), GetParam().kept);
    // One list ends the game; a second is not drawn.
    client.written = "Remain:0,0,39,1" + std::string(1, net::kEndOfMessage);
    EXPECT_TRUE(std::holds_alternative<Ignored>(deliverOne(client, server)));
}

INSTANTIATE_TEST_SUITE_P(
    Session, WinnersList,
    ::testing::Values(WinnersListCase{"BothDirectionsTheLongestShip", "0,0,39,4:9,6,40,4", 2},
                      WinnersListCase{"AHeadOffTheBoard", "10,0,39,1:-1,0,39,1:0,10,40,1", 0},
                      WinnersListCase{"AShipRunningOffTheBoard", "7,0,39,4:0,7,40,4", 0},
                      WinnersListCase{"LengthsTheFleetHasNot", "0,0,39,0:0,0,39,5:0,0,39,32767", 0},
                      WinnersListCase{"AnUnknownDirection", "0,0,41,2", 0},
                      WinnersListCase{"MoreShipsThanAFleet", elevenShips(), 10},
                      WinnersListCase{"TheGoodAmongTheBad", "0,0,39,32767:3,3,40,2", 1}),
    [](const ::testing::TestParamInfo<WinnersListCase>& info) { return std::string(info.param.name); });

// After a game by the rules, another on the same connection once both have
// asked, whichever asks first: a fresh stage on fresh matches.
class Rematch : public Session {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(clientWins());
        ASSERT_TRUE(std::holds_alternative<Defeated>(deliverOne(client, server)));
        ASSERT_TRUE(server.session.over() && client.session.over());
        EXPECT_FALSE(server.session.offerRematch()); // the winner has not asked yet
        EXPECT_TRUE(std::holds_alternative<Ignored>(deliverOne(server, client)));
        EXPECT_TRUE(client.session.offerRematch());
        EXPECT_TRUE(std::holds_alternative<RematchAgreed>(deliverOne(client, server)));
        for (Side* side : {&server, &client}) {
            side->match = match::Match(side->random);
            side->match.setMode(match::Mode::Network);
            side->session.newGame();
        }
        EXPECT_FALSE(server.session.over() || server.session.inPlay() || server.session.anyShotFired());
        testing_support::placeFleet(server.match);
        testing_support::placeFleet(client.match);
    }
};

// The loser of the game before fires first: ready first, where the first game
// gave the move away, and ready at the same moment, without a tiebreak.
TEST_F(Rematch, TheLoserFiresFirstWhenReadyFirst)
{
    EXPECT_EQ(server.session.start(), match::Readiness::OpponentWaits);
    EXPECT_TRUE(std::holds_alternative<OpponentReady>(deliverOne(server, client)));
    EXPECT_EQ(client.session.start(), match::Readiness::PlayBegins);
    EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(client, server)));
    EXPECT_TRUE(server.match.yourMove());
    EXPECT_FALSE(client.match.yourMove());
}

TEST_F(Rematch, TheLoserFiresFirstWhenBothAreReadyAtOnce)
{
    EXPECT_EQ(server.session.start(), match::Readiness::OpponentWaits);
    EXPECT_EQ(client.session.start(), match::Readiness::OpponentWaits);
    EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(client, server)));
    EXPECT_TRUE(std::holds_alternative<PlayBegins>(deliverOne(server, client)));
    EXPECT_EQ(server.written + client.written, ""); // no tiebreak
    EXPECT_TRUE(server.match.yourMove());
    EXPECT_FALSE(client.match.yourMove());
    ASSERT_TRUE(server.session.fireAt({0, 0}));
    EXPECT_TRUE(std::holds_alternative<OpponentFired>(deliverOne(server, client)));
}

TEST_F(Session, AShotAfterTheLastIsNotAnswered)
{
    ASSERT_NO_FATAL_FAILURE(clientWins());
    const std::string winnersList = client.written;
    ASSERT_TRUE(server.session.fireAt({9, 9})); // the loser fires before the winner's list arrives
    const auto reactions = deliver(server, client);
    ASSERT_EQ(reactions.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Ignored>(reactions.front()));
    EXPECT_EQ(client.written, winnersList) << "no answer";
}

// Another game is only for two framing programs whose game ended by its rules.
TEST_F(Session, AnotherGameIsNeverOfferedOutsideItsMoment)
{
    handshake();
    EXPECT_FALSE(client.session.rematchPossible()); // the game has not ended
    EXPECT_FALSE(client.session.offerRematch());
    EXPECT_EQ(client.written, "");
    client.written = std::string(net::kInfoAgain) + net::kEndOfMessage;
    EXPECT_TRUE(std::holds_alternative<Ignored>(deliverOne(client, server)));
}

TEST(StandardPeerSession, NeverHearsOfAnotherGame)
{
    platform::ClockRandom random;
    match::Match game{random};
    std::string written;
    match::NetworkSession standard(game, net::LinkSettings{.framing = false},
                                   [&](std::string bytes, net::Pacing) { written += bytes; });
    standard.connectedAsServer();
    EXPECT_FALSE(standard.rematchPossible());
    EXPECT_FALSE(standard.offerRematch());
    EXPECT_EQ(written, "");
}

TEST_F(Session, ChatLinesAndNamesAreDecodedFromTheWire)
{
    handshake();
    client.session.chat(U"caf\u00e9 <b>ok</b>");
    const Reaction line = deliverOne(client, server);
    ASSERT_TRUE(std::holds_alternative<ChatLine>(line));
    EXPECT_EQ(std::get<ChatLine>(line).text, U"caf\u00e9 <b>ok</b>");
}

} // namespace
