// The referee's decisions, with no window: a game against the computer shot by
// shot to its last ship and the next game, and what comes after a network game
// with either kind of peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FleetLayout.h"
#include "match/Referee.h"
#include "net/Framing.h"
#include "platform/Random.h"
#include "support/GridCells.h"

namespace {

using namespace match::event;
using testing_support::placeFleet;
using match::AfterGame;
using match::Event;
using match::Events;

// The test looks just at which alternative the variant holds, not at its value. Kind has to be one
// of the alternatives of Event, or the call does not compile.
template <typename Kind>
bool is(const Event& event)
{
    return std::holds_alternative<Kind>(event);
}

// The kinds of a list of events, to compare at a glance.
std::vector<std::size_t> kinds(const Events& events)
{
    // An event is reduced to its position in the variant, so the order and number of events are
    // compared but not their contents. A failed comparison prints these positions, not type names.
    std::vector<std::size_t> out;
    for (const Event& event : events)
        out.push_back(event.index());
    return out;
}

// Builds the expected side of a comparison with kinds(), in the order the types are written. Every
// type named here has to be default-constructible, since a blank one is made just to ask for its
// position. Calls with two or more types need extra parentheses inside the test macros, which
// would otherwise split their arguments at the comma.
template <typename... Kinds>
std::vector<std::size_t> kindsOf()
{
    return {Event(Kinds{}).index()...};
}

// Each test starts with both fleets in place and the user to move.
class AgainstTheComputer : public ::testing::Test {
protected:
    void SetUp() override
    {
        referee.chooseMode(match::Mode::SinglePlayer);
        referee.startAgainstComputer();
        // A fatal assertion returns only from the function it stands in, so a failure inside the
        // helper has to be passed on here, or set-up would go on with half a fleet.
        ASSERT_NO_FATAL_FAILURE(placeFleet(referee));
        ASSERT_EQ(kinds(referee.start()), kindsOf<YourMove>());
    }

    // Reads the computer's own grid, which lets a test hit or miss at will instead of depending on
    // where the fleet was put.
    std::vector<model::Cell> computerCells(bool ships) const
    {
        const model::Grid& fleet = referee.match().computerGrid();
        return ships ? testing_support::shipCells(fleet) : testing_support::waterCells(fleet);
    }

    // Counts the computer's shots by the marks they leave on the user's board, so a shot made too
    // early shows up even if no event tells of it. Each comparison adds 0 or 1.
    int cellsTheComputerFiredAt() const
    {
        int count = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                count += referee.match().ownCell({x, y}) == match::OwnCell::Miss ||
                         referee.match().ownCell({x, y}) == match::OwnCell::BurningShip;
        return count;
    }

    platform::ClockRandom random;
    // The referee is given random, so random has to be declared above it: members are built in
    // that order and destroyed in reverse. The callback fails the test as soon as a game against
    // the computer sends anything.
    match::Referee referee{random, {}, [](std::string, net::Pacing) { FAIL() << "nothing goes on a wire"; }};
};

TEST_F(AgainstTheComputer, TheComputerMovesOnlyOnceTheShotHasLandedAndBeenShown)
{
    const model::Cell water = computerCells(false).front();
    const Events fired = referee.fire(water);
    ASSERT_EQ(kinds(fired), kindsOf<ShotAnswered>());
    EXPECT_EQ(std::get<ShotAnswered>(fired[0]).outcome, model::ShotOutcome::Miss);

    // While it lands, no shot and no computer's move.
    EXPECT_FALSE(referee.mayFire());
    // The cell differs from the first one, so the refusal is about the turn and not about a cell
    // fired at already.
    EXPECT_EQ(kinds(referee.fire(computerCells(false).back())), kindsOf<NotYourMove>());
    EXPECT_TRUE(referee.computersTurn().empty());
    EXPECT_EQ(cellsTheComputerFiredAt(), 0);

    // Landed: the computer's turn comes, and it moves only when asked, once.
    EXPECT_EQ(kinds(referee.shotShown()), kindsOf<ComputersTurn>());
    EXPECT_FALSE(referee.mayFire());
    EXPECT_EQ(cellsTheComputerFiredAt(), 0);
    const Events move = referee.computersTurn();
    // One call covers the whole of the computer's turn: the move passes to it, it fires, and the
    // move comes back. The list is the same for a hit and a miss.
    ASSERT_EQ(kinds(move), (kindsOf<OpponentsMove, OpponentFired, YourMove>()));
    EXPECT_FALSE(std::get<OpponentsMove>(move[0]).news) << "the computer's shot is the news";
    const auto& shot = std::get<OpponentFired>(move[1]);
    EXPECT_TRUE(shot.drawn);
    // The computer may have hit or missed, so the expected length is worked out from the board. A
    // hit on a ship of four cells leaves 8 there, and 8 - 4 gives 4; a cell holding 0 is water and
    // gives length 0.
    const std::int16_t under = referee.match().ownGrid().at(shot.cell.x, shot.cell.y);
    EXPECT_EQ(shot.shipLength, under == 0 ? 0 : under - 4) << "a hit cell holds its ship's length + 4";
    EXPECT_EQ(cellsTheComputerFiredAt(), 1);
    EXPECT_TRUE(referee.computersTurn().empty());
    EXPECT_TRUE(referee.shotShown().empty());

    // The user's move again; a cell fired at before keeps it.
    EXPECT_TRUE(referee.mayFire());
    EXPECT_EQ(kinds(referee.fire(water)), kindsOf<FiredAtAlready>());
    EXPECT_TRUE(referee.mayFire());
}

TEST_F(AgainstTheComputer, TheLastShipWinsAndTheNextGameBeginsAfresh)
{
    // The list is taken before the first shot, so the marks that hits leave on the grid cannot
    // change it.
    const std::vector<model::Cell> ships = computerCells(true);
    ASSERT_EQ(ships.size(), 20u);
    Events last;
    for (std::size_t k = 0; k < ships.size(); ++k) {
        const Events answer = referee.fire(ships[k]);
        ASSERT_EQ(kinds(answer), kindsOf<ShotAnswered>()) << "shot " << k;
        const Events shown = referee.shotShown();
        // Dead means that this shot took the ship's last cell. The final shot also answers Dead,
        // and the win itself is told by shotShown().
        const bool sank = std::get<ShotAnswered>(answer[0]).outcome == model::ShotOutcome::Dead;
        if (k + 1 == ships.size()) {
            EXPECT_TRUE(sank);
            last = shown;
            break;
        }
        // The computer cannot sink 20 cells in the 19 moves it gets.
        EXPECT_EQ(kinds(shown), sank ? (kindsOf<ShipSunk, ComputersTurn>()) : kindsOf<ComputersTurn>()) << "shot " << k;
        // The computer has to finish its turn before the next pass of the loop may fire.
        ASSERT_TRUE(is<YourMove>(referee.computersTurn().back()));
    }
    ASSERT_EQ(kinds(last), (kindsOf<ShipSunk, Won, GameOver>()));
    EXPECT_TRUE(std::get<GameOver>(last[2]).won);
    EXPECT_EQ(std::get<GameOver>(last[2]).after, AfterGame::AskAgain);
    EXPECT_FALSE(referee.mayFire());
    EXPECT_EQ(referee.match().shotsFired(), 20);

    // With no peer to wait for, the new game begins in this very call. It starts at placement: the
    // counters are back at zero and the user has no fleet yet.
    EXPECT_EQ(kinds(referee.playAgain()), kindsOf<NewGame>());
    EXPECT_EQ(referee.mode(), match::Mode::SinglePlayer);
    EXPECT_EQ(referee.opponentName(), U"Computer");
    EXPECT_EQ(referee.match().shotsFired(), 0);
    EXPECT_FALSE(referee.match().fleetComplete());
    EXPECT_FALSE(referee.match().computerFleetSunk());
    EXPECT_FALSE(referee.mayFire());
    // The session plays on the same match as the referee, the new one.
    EXPECT_FALSE(referee.session().expected().shot);
    ASSERT_NO_FATAL_FAILURE(placeFleet(referee));
    EXPECT_EQ(kinds(referee.start()), kindsOf<YourMove>());
}

// Each game is counted once, when it ends: by the rules as it ended, or, left
// while in play, unfinished; leaving before play or after the end counts nothing.
TEST(GameCounted, OnceAsItEndedOrUnfinishedWhenLeftInPlay)
{
    platform::ClockRandom random;
    match::Referee referee{random, {}, [](std::string, net::Pacing) { FAIL() << "nothing goes on a wire"; }};
    std::vector<match::PlayedGame> counted;
    // The callback is set before the first game, so that every game end below reaches the list.
    referee.onGameCounted([&](const match::PlayedGame& game) { counted.push_back(game); });
    referee.chooseMode(match::Mode::SinglePlayer);
    referee.chooseComputerLevel(ai::Level::Hard);
    referee.startAgainstComputer();
    ASSERT_NO_FATAL_FAILURE(placeFleet(referee));
    // Leaving during placement keeps the fleet, and start() below goes on with it.
    referee.leave();
    EXPECT_TRUE(counted.empty()) << "placement only";

    ASSERT_EQ(kinds(referee.start()), kindsOf<YourMove>());
    const model::Cell ship = testing_support::shipCells(referee.match().computerGrid()).front();
    // A ship's cell is chosen so that the shot counts as a hit too. It is counted although
    // shotShown() has not been called for it.
    referee.fire(ship);
    referee.leave();
    referee.leave();
    ASSERT_EQ(counted.size(), 1u) << "once";
    EXPECT_EQ(counted[0].opponent, match::Opponent::computer(ai::Level::Hard));
    EXPECT_EQ(counted[0].outcome, match::Outcome::Unfinished);
    EXPECT_EQ(counted[0].shots, 1);
    EXPECT_EQ(counted[0].hits, 1);

    referee.playAgain();
    ASSERT_NO_FATAL_FAILURE(placeFleet(referee));
    referee.start();
    for (const model::Cell& cell : testing_support::shipCells(referee.match().computerGrid())) {
        referee.fire(cell);
        referee.shotShown();
        referee.computersTurn();
    }
    referee.leave();
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[1].outcome, match::Outcome::Won);
    // The count starts anew with the game: 20 shots for 20 ship cells, without the one from the
    // game before.
    EXPECT_EQ(counted[1].shots, 20);
}

TEST(ComputerLevel, EachGameIsAtTheLevelChosenBeforeItBegan)
{
    platform::ClockRandom random;
    match::Referee referee{random, {}, [](std::string, net::Pacing) { FAIL() << "nothing goes on a wire"; }};
    EXPECT_EQ(referee.match().computerLevel(), ai::Level::Normal) << "before any game";
    referee.chooseMode(match::Mode::SinglePlayer);
    referee.startAgainstComputer();
    EXPECT_EQ(referee.match().computerLevel(), ai::Level::Normal) << "nothing chosen";
    // Each level differs from the one before it, starting from Normal, so every pass shows a real
    // change.
    for (const ai::Level level : {ai::Level::Hard, ai::Level::Easy, ai::Level::Normal}) {
        ASSERT_NO_FATAL_FAILURE(placeFleet(referee));
        ASSERT_EQ(kinds(referee.start()), kindsOf<YourMove>());
        const ai::Level before = referee.match().computerLevel();
        referee.chooseComputerLevel(level);
        EXPECT_EQ(referee.match().computerLevel(), before) << "the game in progress keeps its level";
        // This is asked while a game is in play, and the level chosen last takes effect here.
        EXPECT_EQ(kinds(referee.playAgain()), kindsOf<NewGame>());
        EXPECT_EQ(referee.match().computerLevel(), level);
        EXPECT_EQ(referee.match().computer().level(), level);
        // The computer's fleet is there as soon as the new game begins, while the user's has to be
        // placed again, as the next pass does.
        EXPECT_EQ(testing_support::shipCells(referee.match().computerGrid()).size(), 20u) << "a new fleet";
    }
}

// Two referees whose sessions are joined by a wire that delivers everything.
class AgainstAPeer : public ::testing::TestWithParam<bool> {
protected:
    // The callback keeps a pointer to this object, so a Side has to stay where it was built and
    // must not be copied or moved.
    struct Side {
        explicit Side(bool framing)
            : referee(random, net::LinkSettings{.framing = framing},
                      [this](std::string bytes, net::Pacing) { written += bytes; })
        {
            referee.chooseMode(match::Mode::Network);
        }
        platform::ClockRandom random;
        match::Referee referee;
        std::string written;
    };

    Events deliver(Side& from, Side& to)
    {
        // The sender's buffer is emptied as it is handed over, so nothing is delivered twice.
        // Whatever the receiver writes in reply stays in its own buffer until a delivery the other
        // way.
        to.referee.session().take(std::exchange(from.written, {}), now);
        now += std::chrono::milliseconds(1000); // past any quiet delivery of free text
        Events events;
        // One delivery may hold several messages, whose events are joined in order. Only the lack
        // of a result ends the loop; a result with an empty list does not.
        while (const auto more = to.referee.take(now))
            events.insert(events.end(), more->begin(), more->end());
        return events;
    }

    // The server names itself, the client too, both place and press Start, the
    // server first: the client fires first.
    void readyToPlay()
    {
        client.referee.session().connectedAsClient();
        server.referee.session().connectedAsServer();
        ASSERT_EQ(kinds(deliver(client, server)), (kindsOf<PeerArrived, NameWanted>()));
        server.referee.introduce(U"Anna");
        ASSERT_EQ(kinds(deliver(server, client)), (kindsOf<NameWanted, PeerJoined>()));
        client.referee.introduce(U"Ben");
        ASSERT_EQ(kinds(deliver(client, server)), kindsOf<PeerJoined>());
        // The last answers of the handshake are cleared from both buffers, or they would mix with
        // the messages whose events are compared below.
        deliver(server, client);
        deliver(client, server);
        ASSERT_NO_FATAL_FAILURE(placeFleet(server.referee));
        ASSERT_NO_FATAL_FAILURE(placeFleet(client.referee));
        ASSERT_EQ(kinds(server.referee.start()), kindsOf<OpponentNotReady>());
        ASSERT_EQ(kinds(deliver(server, client)), kindsOf<OpponentReady>());
        const Events begins = client.referee.start();
        ASSERT_EQ(kinds(begins), (kindsOf<PlayBegins, YourMove>()));
        const Events told = deliver(client, server);
        ASSERT_EQ(kinds(told), (kindsOf<PlayBegins, OpponentsMove>()));
        // No shot has been fired yet that could tell the server whose move it is, so here the
        // passing of the move is news, unlike in a game against the computer.
        EXPECT_TRUE(std::get<OpponentsMove>(told[1]).news);
    }

    // The client sinks the server's fleet; the server fires at water between.
    // What the last answer showed the client and what its defeat showed the server.
    void clientWins(Events& clientSaw, Events& serverSaw)
    {
        ASSERT_NO_FATAL_FAILURE(readyToPlay());
        const std::vector<model::Cell> targets = testing_support::fleetCells();
        // These are cells of the client's own board, since the server fires at the client. With 20
        // targets the server fires 19 times, at water[0] to water[18], and never twice at one
        // cell.
        std::vector<model::Cell> water;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (client.referee.match().ownGrid().at(x, y) == 0)
                    water.push_back({x, y});
        for (std::size_t k = 0; k < targets.size(); ++k) {
            ASSERT_TRUE(client.referee.mayFire());
            // Against a peer the outcome is not known when the shot leaves. It takes two
            // deliveries: the shot to the server, then the answer back.
            ASSERT_EQ(kinds(client.referee.fire(targets[k])), kindsOf<OpponentsMove>());
            EXPECT_FALSE(client.referee.mayFire());
            const Events landed = deliver(client, server);
            clientSaw = deliver(server, client);
            // Just the first event is checked, because an answer that sinks a ship brings more
            // events after it.
            ASSERT_TRUE(is<ShotAnswered>(clientSaw.front()));
            EXPECT_TRUE(client.referee.shotShown().empty()) << "from a peer, the answer says all";
            if (k + 1 == targets.size()) {
                ASSERT_EQ(kinds(landed), kindsOf<OpponentFired>()) << "no move after the last ship";
                break;
            }
            ASSERT_EQ(kinds(landed), (kindsOf<OpponentFired, YourMove>()));
            ASSERT_EQ(kinds(server.referee.fire(water[k])), kindsOf<OpponentsMove>());
            ASSERT_EQ(kinds(deliver(server, client)), (kindsOf<OpponentFired, YourMove>()));
            ASSERT_EQ(kinds(deliver(client, server)), kindsOf<ShotAnswered>());
        }
        // The client wrote this list while it took in the answer to its last shot, so it is
        // already waiting in its buffer.
        serverSaw = deliver(client, server); // the winner's ships afloat
    }

    net::Link::Clock now{0};
    // This has to be declared before server, which is built from it. The client frames in both
    // runs, and only the server varies.
    const bool serverFrames = GetParam();
    Side server{serverFrames}, client{true};
};

TEST_P(AgainstAPeer, WhatComesAfterAGameDependsOnThePeer)
{
    Events won, lost;
    ASSERT_NO_FATAL_FAILURE(clientWins(won, lost));
    ASSERT_EQ(kinds(won), (kindsOf<ShotAnswered, ShipSunk, Won, GameOver>()));
    ASSERT_EQ(kinds(lost), (kindsOf<Lost, GameOver>()));
    EXPECT_TRUE(std::get<GameOver>(won.back()).won);
    EXPECT_FALSE(std::get<GameOver>(lost.back()).won);
    EXPECT_EQ(std::get<Lost>(lost.front()).survivors.size(), 10u) << "the winner lost no ship";
    EXPECT_FALSE(client.referee.mayFire() || server.referee.mayFire());

    if (!serverFrames) {
        // A peer that knows no second game: a summary; the loser closes and the winner waits.
        EXPECT_EQ(std::get<GameOver>(won.back()).after, AfterGame::SummaryThenWait);
        EXPECT_EQ(std::get<GameOver>(lost.back()).after, AfterGame::SummaryThenEnd);
        return;
    }
    EXPECT_EQ(std::get<GameOver>(won.back()).after, AfterGame::AskAgain);
    EXPECT_EQ(std::get<GameOver>(lost.back()).after, AfterGame::AskAgain);
    // The first to say yes waits; the second's yes begins the game on both sides.
    EXPECT_EQ(kinds(server.referee.playAgain()), kindsOf<WaitingForAnswer>());
    // The client shows nothing for the offer but remembers it, which is why its own yes below
    // begins the game at once instead of waiting.
    EXPECT_TRUE(deliver(server, client).empty());
    EXPECT_EQ(kinds(client.referee.playAgain()), kindsOf<NewGame>());
    EXPECT_EQ(kinds(deliver(client, server)), kindsOf<NewGame>());
    for (Side* side : {&server, &client}) {
        EXPECT_EQ(side->referee.match().shotsFired(), 0);
        EXPECT_FALSE(side->referee.session().over());
        EXPECT_EQ(side->referee.mode(), match::Mode::Network);
    }
    // The names outlast the first game, with no second handshake.
    EXPECT_EQ(server.referee.opponentName(), U"Ben");
    EXPECT_EQ(client.referee.opponentName(), U"Anna");
}

INSTANTIATE_TEST_SUITE_P(FramingOrStandard, AgainstAPeer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The parameter says whether the server frames, so true names the run
                             // in which both sides do.
                             return info.param ? "BothFrame" : "TheServerIsAStandardPeer";
                         });

TEST_P(AgainstAPeer, ABrokenMessageEndsTheProgramAsADefeatThatIsNotCounted)
{
    ASSERT_NO_FATAL_FAILURE(readyToPlay());
    // The client has the move; its shot is off the board. A standard server reads
    // the client's bare stream, and its quiet ends the message.
    client.written = "Shot:10,1";
    // With framing the end mark completes the message. Without it, the 1000 ms that deliver() lets
    // pass do so.
    if (GetParam())
        client.written += net::kEndOfMessage;
    const Events broken = deliver(client, server);
    // Abandoned stands where a game ended by the rules has GameOver, so no further game is
    // offered. No ships are listed, as the client never sent its list.
    ASSERT_EQ(kinds(broken), (kindsOf<Lost, Abandoned>()));
    EXPECT_TRUE(std::get<Lost>(broken[0]).survivors.empty());
}

} // namespace
