// The connection's rules with no sockets, no window and a clock wound by hand:
// how each ending is told at every moment of a game, the cut and its resume (the
// knocks, the countdown, the door), the heartbeat and when to wake.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FleetLayout.h"
#include "match/ConnectionRules.h"
#include "match/Referee.h"
#include "net/Framing.h"
#include "net/Messages.h"
#include "platform/Random.h"

namespace match::connection {

// Failures name the actions.
void PrintTo(const ConnectionAction& action, std::ostream* out)
{
    struct Namer {
        std::ostream& out;
        void operator()(const Connected&) const { out << "Connected"; }
        void operator()(const Failed&) const { out << "Failed"; }
        void operator()(const Knock& knock) const { out << "Knock(" << knock.host << ":" << knock.port << ")"; }
        void operator()(const CloseSocket&) const { out << "CloseSocket"; }
        void operator()(const Cut&) const { out << "Cut"; }
        void operator()(const TimeLeft& left) const { out << "TimeLeft(" << left.seconds << ")"; }
        void operator()(const Resumed&) const { out << "Resumed"; }
        void operator()(const PeerLeft&) const { out << "PeerLeft"; }
        void operator()(const Deliver&) const { out << "Deliver"; }
        void operator()(const OpenDoor& door) const { out << "OpenDoor(" << door.port << ")"; }
        void operator()(const CloseDoor&) const { out << "CloseDoor"; }
        void operator()(const FlushAndClose&) const { out << "FlushAndClose"; }
        void operator()(const Farewell& farewell) const { out << "Farewell(" << farewell.host << ":" << farewell.port << ")"; }
    };
    std::visit(Namer{*out}, action);
}

} // namespace match::connection

namespace {

using namespace std::chrono_literals;
using namespace match::connection;
using match::ConnectionAction;
using match::ConnectionActions;
using match::ConnectionRules;
using Clock = ConnectionRules::Clock;
using testing_support::placeFleet;

constexpr std::uint16_t kPort = 1234;
const std::string kHost = "harbour";
// The heartbeat's pace is 200 ms.
const net::LinkSettings kWire{.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 5000ms};
const net::LinkSettings kStandardPeer{.framing = false};

template <typename Kind>
long count(const ConnectionActions& actions)
{
    return std::count_if(actions.begin(), actions.end(),
                         [](const ConnectionAction& action) { return std::holds_alternative<Kind>(action); });
}

ConnectionActions since(const ConnectionActions& actions, std::size_t from)
{
    return {actions.begin() + std::ptrdiff_t(from), actions.end()};
}

// One program as the rules see it: its referee (with the session and the rules
// of its connection), what it wrote that is on its way, everything the rules
// said, and a window that takes the messages when told, or keeps a box open over
// the first of them.
struct Side {
    explicit Side(net::LinkSettings settings)
        : referee(random, settings, [this](std::string bytes, net::Pacing) { wire += bytes; })
    {
        referee.chooseMode(match::Mode::Network);
    }
    ConnectionRules& rules() { return referee.connection(); }

    platform::ClockRandom random;
    match::Referee referee;
    std::string wire;
    ConnectionActions told;
    match::Events shown;
    bool opensABox = false; // over the next message it takes, until closeBox()
    bool boxOpen = false;
};

// How the server's door answers the client's knocks while cut.
enum class Door { Refuses, TurnsAway, TakesIn };
// Whether what one side writes reaches the other.
enum class Path { Open, Stalled, Broken };

// A server and a client, the sockets and timers between them played by hand.
struct TwoPrograms {
    explicit TwoPrograms(net::LinkSettings serverWire = kWire, net::LinkSettings clientWire = kWire)
        : server(serverWire), client(clientWire)
    {
    }

    // The client knocks, the server takes it, both give their names.
    void join()
    {
        server.rules().listening(kPort);
        ASSERT_EQ(client.rules().knockAt(kHost, kPort), (ConnectionActions{Knock{kHost, kPort}}));
        apply(server, server.rules().connectedAsServer(now));
        apply(client, client.rules().connectedAsClient(now));
        settle();
        server.referee.introduce(U"Anna");
        client.referee.introduce(U"Ben");
        settle();
    }

    // What the side carrying out the rules does with each of their actions.
    void apply(Side& side, const ConnectionActions& actions)
    {
        for (const ConnectionAction& action : actions) {
            side.told.push_back(action);
            if (std::holds_alternative<Deliver>(action))
                deliver(side);
            if (std::holds_alternative<CloseSocket>(action))
                side.wire.clear(); // what was queued goes with the connection
            if (std::holds_alternative<Knock>(action) && path == Path::Broken)
                answerKnock();
        }
    }

    void deliver(Side& side)
    {
        side.rules().beginDelivery();
        if (std::exchange(side.opensABox, false)) {
            side.boxOpen = takeOne(side);
            if (side.boxOpen)
                return; // the delivery goes on once the box closes
        }
        while (takeOne(side)) {
        }
        apply(side, side.rules().endDelivery(now));
    }

    void closeBox(Side& side)
    {
        ASSERT_TRUE(std::exchange(side.boxOpen, false));
        while (takeOne(side)) {
        }
        apply(side, side.rules().endDelivery(now));
    }

    bool takeOne(Side& side)
    {
        const std::optional<match::Events> events = side.referee.take(now);
        if (events)
            side.shown.insert(side.shown.end(), events->begin(), events->end());
        return events.has_value();
    }

    void carry(Side& from, Side& to)
    {
        if (path != Path::Open)
            return;
        if (const std::string bytes = std::exchange(from.wire, {}); !bytes.empty())
            apply(to, to.rules().bytesIn(bytes, now));
    }

    void settle()
    {
        for (int round = 0; round < 50 && (!server.wire.empty() || !client.wire.empty()); ++round) {
            carry(server, client);
            carry(client, server);
        }
    }

    // Wakes each side whenever it said it was due, as its one timer would.
    void passTime(std::chrono::milliseconds span)
    {
        const Clock until = now + span;
        for (int step = 0; step < 10000; ++step) {
            std::optional<Clock> wake;
            for (Side* side : {&server, &client})
                if (const auto due = side->rules().nextWake(); due && (!wake || *due < *wake))
                    wake = due;
            if (!wake || *wake > until)
                break;
            now = std::max(now, *wake);
            for (Side* side : {&server, &client})
                if (const auto due = side->rules().nextWake(); due && *due <= now)
                    apply(*side, side->rules().tick(now));
            settle();
        }
        now = until;
    }

    // The path breaks: what was on its way is lost and both sockets close.
    void breakPath()
    {
        path = Path::Broken;
        server.wire.clear();
        client.wire.clear();
        apply(server, server.rules().closed({}, now));
        apply(client, client.rules().closed({}, now));
    }

    void answerKnock()
    {
        if (door == Door::Refuses) {
            apply(client, client.rules().connectFailed(now));
            return;
        }
        apply(client, client.rules().connectedAsClient(now)); // asks to resume
        const std::size_t end = client.wire.find(net::kEndOfMessage);
        const std::string request = client.wire.substr(0, end);
        const std::string rest = client.wire.substr(end + 1);
        client.wire.clear();
        if (door == Door::TurnsAway || !server.rules().admits(request)) {
            apply(client, client.rules().closed({}, now));
            return;
        }
        path = Path::Open;
        apply(server, server.rules().returned(request, rest, now));
        settle();
    }

    // Both place their fleets and press Start, the server first: the client fires first.
    void readyToPlay()
    {
        ASSERT_NO_FATAL_FAILURE(placeFleet(server.referee));
        ASSERT_NO_FATAL_FAILURE(placeFleet(client.referee));
        server.referee.start();
        settle();
        client.referee.start();
        settle();
        ASSERT_TRUE(client.referee.mayFire());
    }

    // The client sinks the server's fleet; the server fires at water between.
    void clientWins()
    {
        ASSERT_NO_FATAL_FAILURE(readyToPlay());
        std::vector<model::Cell> water;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (client.referee.match().ownGrid().at(x, y) == 0)
                    water.push_back({x, y});
        const std::vector<model::Cell> targets = testing_support::fleetCells();
        for (std::size_t k = 0; k < targets.size(); ++k) {
            ASSERT_TRUE(client.referee.mayFire());
            client.referee.fire(targets[k]);
            settle();
            if (k + 1 < targets.size()) {
                ASSERT_TRUE(server.referee.mayFire());
                server.referee.fire(water[k]);
                settle();
            }
        }
        ASSERT_TRUE(server.referee.session().over() && client.referee.session().over());
    }

    Clock now{0};
    Path path = Path::Open;
    Door door = Door::Refuses;
    Side server;
    Side client;
};

// ---------------------------------------------------------------------------
// Every ending at every moment.

enum class Moment { Placement, Play, Question, WaitingForAnswer, BoxOpen };
enum class Ending {
    Goodbye, // said, then the connection closes
    Reset,   // said, and the connection closes before it is read
    Close,   // the connection closes with nothing said
    Silence, // nothing more comes, the connection stays open
};
enum class Outcome { PeerLeft, Cut };
enum class Leaver { Server, Client };

struct EndingCase {
    const char* name;
    Moment moment;
    Ending ending;
    Outcome outcome;
};

class AnEnding : public ::testing::TestWithParam<std::tuple<EndingCase, Leaver>>, protected TwoPrograms {
protected:
    const EndingCase& row() const { return std::get<0>(GetParam()); }
    Side& leaver() { return std::get<1>(GetParam()) == Leaver::Server ? server : client; }
    Side& stayer() { return std::get<1>(GetParam()) == Leaver::Server ? client : server; }

    void reach(Moment moment)
    {
        switch (moment) {
        case Moment::Placement:
            break;
        case Moment::Play:
            ASSERT_NO_FATAL_FAILURE(readyToPlay());
            client.referee.fire({9, 9});
            settle();
            break;
        case Moment::Question:
            ASSERT_NO_FATAL_FAILURE(clientWins());
            break;
        case Moment::WaitingForAnswer:
            ASSERT_NO_FATAL_FAILURE(clientWins());
            stayer().referee.playAgain();
            settle();
            break;
        case Moment::BoxOpen:
            // The window shows the first of two lines in a box; the second waits.
            stayer().opensABox = true;
            leaver().referee.chat(U"first");
            leaver().referee.chat(U"second");
            settle();
            ASSERT_TRUE(stayer().boxOpen);
            break;
        }
    }

    void end(Ending ending)
    {
        switch (ending) {
        case Ending::Goodbye: {
            const std::size_t before = stayer().told.size();
            apply(leaver(), leaver().rules().leave());
            carry(leaver(), stayer());
            EXPECT_EQ(count<PeerLeft>(since(stayer().told, before)), 1) << "heard as soon as it has come";
            apply(stayer(), stayer().rules().closed({}, now));
            break;
        }
        case Ending::Reset:
            apply(leaver(), leaver().rules().leave());
            apply(stayer(), stayer().rules().closed(std::exchange(leaver().wire, {}), now));
            break;
        case Ending::Close:
            breakPath();
            break;
        case Ending::Silence:
            path = Path::Stalled;
            passTime(kWire.silenceLimit + 2 * stayer().rules().heartbeatPace());
            break;
        }
    }
};

const EndingCase kEndingCases[] = {
    {"Placement_Goodbye", Moment::Placement, Ending::Goodbye, Outcome::PeerLeft},
    {"Placement_Reset", Moment::Placement, Ending::Reset, Outcome::PeerLeft},
    {"Placement_Close", Moment::Placement, Ending::Close, Outcome::Cut},
    {"Placement_Silence", Moment::Placement, Ending::Silence, Outcome::Cut},
    {"Play_Goodbye", Moment::Play, Ending::Goodbye, Outcome::PeerLeft},
    {"Play_Reset", Moment::Play, Ending::Reset, Outcome::PeerLeft},
    {"Play_Close", Moment::Play, Ending::Close, Outcome::Cut},
    {"Play_Silence", Moment::Play, Ending::Silence, Outcome::Cut},
    {"Question_Goodbye", Moment::Question, Ending::Goodbye, Outcome::PeerLeft},
    {"Question_Reset", Moment::Question, Ending::Reset, Outcome::PeerLeft},
    {"Question_Close", Moment::Question, Ending::Close, Outcome::Cut},
    {"Question_Silence", Moment::Question, Ending::Silence, Outcome::Cut},
    {"WaitingForAnswer_Goodbye", Moment::WaitingForAnswer, Ending::Goodbye, Outcome::PeerLeft},
    {"WaitingForAnswer_Reset", Moment::WaitingForAnswer, Ending::Reset, Outcome::PeerLeft},
    {"WaitingForAnswer_Close", Moment::WaitingForAnswer, Ending::Close, Outcome::Cut},
    {"WaitingForAnswer_Silence", Moment::WaitingForAnswer, Ending::Silence, Outcome::Cut},
    {"BoxOpen_Goodbye", Moment::BoxOpen, Ending::Goodbye, Outcome::PeerLeft},
    {"BoxOpen_Reset", Moment::BoxOpen, Ending::Reset, Outcome::PeerLeft},
    {"BoxOpen_Close", Moment::BoxOpen, Ending::Close, Outcome::Cut},
    {"BoxOpen_Silence", Moment::BoxOpen, Ending::Silence, Outcome::Cut},
};

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, AnEnding,
                         ::testing::Combine(::testing::ValuesIn(kEndingCases),
                                            ::testing::Values(Leaver::Server, Leaver::Client)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Leaver::Server ? "_ServerLeaves" : "_ClientLeaves");
                         });

TEST_P(AnEnding, IsToldOnceAsTheEndOrAsACut)
{
    ASSERT_NO_FATAL_FAILURE(join());
    ASSERT_TRUE(server.referee.session().resumable() && client.referee.session().resumable());
    ASSERT_NO_FATAL_FAILURE(reach(row().moment));
    const std::size_t before = stayer().told.size();

    end(row().ending);
    passTime(kWire.resumeLimit / 2); // the resume is still under way
    const ConnectionActions told = since(stayer().told, before);
    if (row().outcome == Outcome::PeerLeft) {
        EXPECT_EQ(count<PeerLeft>(told), 1) << ::testing::PrintToString(told);
        EXPECT_EQ(count<Cut>(told), 0) << "a goodbye is not a cut";
        EXPECT_EQ(stayer().rules().nextWake(), std::nullopt) << "nothing more is due";
    } else {
        EXPECT_EQ(count<Cut>(told), 1) << ::testing::PrintToString(told);
        EXPECT_EQ(count<PeerLeft>(told), 0);
        EXPECT_TRUE(stayer().rules().isCut());
        EXPECT_FALSE(stayer().referee.mayFire());
    }
    // A box stays open over the news: nothing behind the message it shows was taken.
    EXPECT_EQ(stayer().boxOpen, row().moment == Moment::BoxOpen);
}

// Messages that had come whole when the connection broke under an open box are
// taken once the box closes, in their order.
TEST(ACut, UnderAnOpenBoxKeepsTheMessagesBehindIt)
{
    struct Pair : TwoPrograms {
        void run()
        {
            ASSERT_NO_FATAL_FAILURE(join());
            server.opensABox = true;
            client.referee.chat(U"first");
            client.referee.chat(U"second");
            settle();
            const std::size_t before = server.told.size();
            breakPath();
            EXPECT_EQ(count<Deliver>(since(server.told, before)), 0) << "nothing more is delivered under the box";
            const std::size_t shownBefore = server.shown.size();
            ASSERT_NO_FATAL_FAILURE(closeBox(server));
            ASSERT_EQ(server.shown.size(), shownBefore + 1);
            EXPECT_EQ(std::get<match::event::ChatLine>(server.shown.back()).text, U"second");
        }
    };
    Pair().run();
}

// A standard peer frames nothing and has no token: its close is its leaving, and
// it sends no heartbeat, so its silence is no sign of anything.
TEST(AStandardPeer, ThatClosesHasLeftAndOneThatIsSilentStays)
{
    struct Pair : TwoPrograms {
        Pair() : TwoPrograms(kStandardPeer, kWire) {}
        void run()
        {
            ASSERT_NO_FATAL_FAILURE(join());
            ASSERT_FALSE(client.referee.session().resumable());
            path = Path::Stalled;
            passTime(4 * kWire.silenceLimit);
            EXPECT_EQ(count<Cut>(client.told) + count<PeerLeft>(client.told), 0);
            EXPECT_EQ(client.rules().closed({}, now), (ConnectionActions{PeerLeft{}}));
            EXPECT_EQ(count<OpenDoor>(server.told), 0) << "no door without a token";
        }
    };
    Pair().run();
}

// ---------------------------------------------------------------------------
// The cut and its resume.

class TheResume : public ::testing::Test, protected TwoPrograms {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(join()); }
};

TEST_F(TheResume, BringsBothBackWithNothingLostAndTheMoveAgain)
{
    ASSERT_NO_FATAL_FAILURE(readyToPlay());
    EXPECT_EQ(count<OpenDoor>(server.told), 1);
    EXPECT_NE(std::find(server.told.begin(), server.told.end(), ConnectionAction{OpenDoor{kPort}}), server.told.end());
    EXPECT_EQ(count<OpenDoor>(client.told), 0);

    breakPath();
    EXPECT_FALSE(client.referee.mayFire()) << "no shot while cut";
    client.referee.chat(U"said while cut");
    passTime(300ms); // the first knock is refused
    door = Door::TakesIn;
    passTime(1s);

    for (Side* side : {&server, &client}) {
        EXPECT_EQ(count<Cut>(side->told), 1);
        EXPECT_EQ(count<Resumed>(side->told), 1);
        EXPECT_FALSE(side->rules().isCut());
    }
    EXPECT_TRUE(client.referee.mayFire());
    EXPECT_EQ(std::count_if(server.shown.begin(), server.shown.end(),
                            [](const match::Event& event) {
                                const auto* line = std::get_if<match::event::ChatLine>(&event);
                                return line && line->text == U"said while cut";
                            }),
              1);
    EXPECT_EQ(count<OpenDoor>(server.told), 1) << "the door stays open for the next cut";

    // A second cut knocks from the start again.
    const std::size_t before = client.told.size();
    door = Door::Refuses;
    breakPath();
    const Clock cutAt = now;
    passTime(300ms);
    const ConnectionActions told = since(client.told, before);
    ASSERT_EQ(count<Knock>(told), 1);
    EXPECT_EQ(client.rules().nextWake(), cutAt + 750ms) << "the second knock, 500 ms after the first";
}

// Callers at the door while cut: only one with this game's token, asking for no
// more than was sent, comes back in.
TEST_F(TheResume, LetsInOnlyThisGamesClient)
{
    breakPath();
    apply(client, client.rules().connectedAsClient(now));
    const std::string ours = client.wire.substr(0, client.wire.find(net::kEndOfMessage));
    const auto request = net::parseResume(ours);
    ASSERT_TRUE(request);
    struct Caller {
        const char* name;
        std::string request;
        bool admitted;
    };
    const Caller callers[] = {
        {"a stranger's token", net::resumeText(std::string(32, 'a'), request->received), false},
        {"this token, more than was sent", net::resumeText(request->token, request->received + 100), false},
        {"no resume at all", std::string(net::kStatusConnected), false},
        {"nothing", "", false},
        {"this game's client", ours, true},
    };
    for (const Caller& caller : callers) {
        SCOPED_TRACE(caller.name);
        EXPECT_EQ(server.rules().admits(caller.request), caller.admitted);
        EXPECT_TRUE(server.rules().isCut()) << "a caller turned away changes nothing";
    }
    EXPECT_EQ(server.rules().returned(ours, {}, now), (ConnectionActions{Resumed{}, Deliver{}}));
}

// The client's knocks: 250 ms after the cut, then 500, 1000, and every 2000,
// whether the knock is refused or taken and turned away at the door.
class Knocks : public ::testing::TestWithParam<Door>, protected TwoPrograms {
protected:
    Knocks() : TwoPrograms(kLongResume, kLongResume) {}
    static constexpr net::LinkSettings kLongResume{.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 20000ms};
};

INSTANTIATE_TEST_SUITE_P(RefusedOrTurnedAway, Knocks, ::testing::Values(Door::Refuses, Door::TurnsAway),
                         [](const auto& info) { return info.param == Door::Refuses ? "Refused" : "TurnedAway"; });

TEST_P(Knocks, BackOffToEveryTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(join());
    door = GetParam();
    breakPath();
    const Clock cutAt = now;
    std::vector<std::chrono::milliseconds> knockedAt;
    for (int step = 0; step < 200 && knockedAt.size() < 7; ++step) {
        const std::size_t before = client.told.size();
        passTime(50ms);
        for (const ConnectionAction& action : since(client.told, before))
            if (const auto* knock = std::get_if<Knock>(&action)) {
                EXPECT_TRUE(*knock == (Knock{kHost, kPort}));
                knockedAt.push_back(now - cutAt);
            }
    }
    const std::vector<std::chrono::milliseconds> expected{250ms, 750ms, 1750ms, 3750ms, 5750ms, 7750ms, 9750ms};
    EXPECT_EQ(knockedAt, expected);
    EXPECT_EQ(count<Failed>(client.told), 0) << "a knock while cut fails quietly";
    EXPECT_EQ(count<Cut>(client.told), 1) << "a knock turned away is no new cut";
}

TEST(AFirstKnock, ThatFailsIsToldAndNotRepeated)
{
    platform::ClockRandom random;
    match::Referee referee(random, kWire, [](std::string, net::Pacing) {});
    referee.connection().knockAt(kHost, kPort);
    EXPECT_EQ(referee.connection().connectFailed(Clock{0}), ConnectionActions{Failed{}});
    EXPECT_EQ(referee.connection().nextWake(), std::nullopt);
}

// The seconds left, once a second from the cut, rounded up, even when a wake
// comes late; at the resume limit the peer has left, and nothing more is due.
TEST_F(TheResume, CountsDownOnceASecondAndEndsAtTheLimit)
{
    breakPath();
    const Clock cutAt = now;
    struct Wake {
        std::chrono::milliseconds at;
        ConnectionActions told;
        std::chrono::milliseconds nextWake;
    };
    const Wake wakes[] = {
        {1000ms, {TimeLeft{4}}, 2000ms},
        {2300ms, {TimeLeft{3}}, 3000ms}, // late: 2.7 s left
        {3000ms, {TimeLeft{2}}, 4000ms},
        {4000ms, {TimeLeft{1}}, 5000ms},
    };
    for (const Wake& wake : wakes) {
        SCOPED_TRACE(wake.at.count());
        EXPECT_EQ(server.rules().tick(cutAt + wake.at), wake.told);
        EXPECT_EQ(server.rules().nextWake(), cutAt + wake.nextWake);
    }
    EXPECT_EQ(server.rules().tick(cutAt + 5000ms), (ConnectionActions{CloseDoor{}, PeerLeft{}}));
    EXPECT_EQ(server.rules().nextWake(), std::nullopt);
    EXPECT_EQ(server.rules().tick(cutAt + 6000ms), ConnectionActions{});
    EXPECT_TRUE(server.wire.empty()) << "no heartbeat while cut";
}

// A client that leaves while cut knocks once more with this game's token and its
// goodbye: the server, at its door, lets it in and hears that it quit at once.
// A server that leaves while cut cannot tell the client, which learns it at the
// resume limit.
TEST_F(TheResume, LeavingWhileCutIsHeardAtOnceOnlyFromTheClient)
{
    breakPath();
    const ConnectionActions leaving = client.rules().leave();
    ASSERT_EQ(leaving.size(), 2u) << ::testing::PrintToString(leaving);
    EXPECT_EQ(leaving[0], ConnectionAction{FlushAndClose{}});
    const auto* farewell = std::get_if<Farewell>(&leaving[1]);
    ASSERT_TRUE(farewell);
    EXPECT_EQ(farewell->host, kHost);
    EXPECT_EQ(farewell->port, kPort);
    const std::size_t end = farewell->bytes.find(net::kEndOfMessage);
    const std::string request = farewell->bytes.substr(0, end);
    EXPECT_TRUE(server.rules().admits(request));
    apply(server, server.rules().returned(request, farewell->bytes.substr(end + 1), now));
    EXPECT_EQ(count<PeerLeft>(server.told), 1);

    struct Pair : TwoPrograms {
        void run()
        {
            ASSERT_NO_FATAL_FAILURE(join());
            breakPath();
            EXPECT_EQ(server.rules().leave(), (ConnectionActions{CloseDoor{}, FlushAndClose{}}));
            passTime(kWire.resumeLimit - 1ms);
            EXPECT_EQ(count<PeerLeft>(client.told), 0);
            passTime(1ms);
            EXPECT_EQ(count<PeerLeft>(client.told), 1);
        }
    };
    Pair().run();
}

TEST_F(TheResume, LeavingConnectedSaysGoodbyeOnTheConnection)
{
    const ConnectionActions leaving = server.rules().leave();
    EXPECT_EQ(leaving, (ConnectionActions{CloseDoor{}, FlushAndClose{}}));
    EXPECT_EQ(server.wire, std::string(net::kInfoBye) + net::kEndOfMessage);
    EXPECT_EQ(client.rules().leave(), ConnectionActions{FlushAndClose{}}) << "no farewell unless cut";
    EXPECT_EQ(server.rules().next(now), std::nullopt) << "nothing is read once we have left";
}

// ---------------------------------------------------------------------------
// The heartbeat, and when to wake.

struct PaceCase {
    const char* name;
    net::LinkSettings wire;
    std::chrono::milliseconds pace;
};

class TheHeartbeat : public ::testing::TestWithParam<PaceCase> {};

INSTANTIATE_TEST_SUITE_P(
    Paces, TheHeartbeat,
    ::testing::Values(PaceCase{"TheWiresOwn", {.heartbeat = 5000ms, .silenceLimit = 20000ms}, 5000ms},
                      PaceCase{"AQuarterOfTheSilenceLimit", {.heartbeat = 5000ms, .silenceLimit = 4000ms}, 1000ms},
                      PaceCase{"Short", {.heartbeat = 50ms, .silenceLimit = 1000ms}, 50ms}),
    [](const auto& info) { return info.param.name; });

TEST_P(TheHeartbeat, GoesOutAtItsPaceAndKeepsAQuietPeerIn)
{
    struct Pair : TwoPrograms {
        explicit Pair(net::LinkSettings wire) : TwoPrograms(wire, wire) {}
        void run(std::chrono::milliseconds pace, std::chrono::milliseconds silenceLimit)
        {
            ASSERT_NO_FATAL_FAILURE(join());
            EXPECT_EQ(server.rules().heartbeatPace(), pace);
            EXPECT_EQ(server.rules().nextWake(), now + pace);
            path = Path::Stalled;
            passTime(3 * pace);
            EXPECT_EQ(std::count(server.wire.begin(), server.wire.end(), net::kEndOfMessage), 3) << "a beat each";
            path = Path::Open;
            passTime(3 * silenceLimit); // nothing but heartbeats
            EXPECT_EQ(count<Cut>(server.told) + count<Cut>(client.told), 0);
        }
    };
    Pair(GetParam().wire).run(GetParam().pace, GetParam().wire.silenceLimit);
}

// One deadline: the earliest of what is due.
TEST(TheWake, IsTheEarliestOfWhatIsDue)
{
    struct Pair : TwoPrograms {
        explicit Pair(net::LinkSettings serverWire = kWire, net::LinkSettings clientWire = kWire)
            : TwoPrograms(serverWire, clientWire)
        {
            join();
        }
        std::optional<std::chrono::milliseconds> wakeIn(Side& side)
        {
            const auto wake = side.rules().nextWake();
            return wake ? std::optional(*wake - now) : std::nullopt;
        }
    };
    {
        SCOPED_TRACE("connected: the heartbeat");
        Pair pair;
        EXPECT_EQ(pair.wakeIn(pair.server), 200ms);
        EXPECT_EQ(pair.wakeIn(pair.client), 200ms);
    }
    {
        SCOPED_TRACE("cut: the client's knock, the server's countdown");
        Pair pair;
        pair.breakPath();
        EXPECT_EQ(pair.wakeIn(pair.client), 250ms);
        EXPECT_EQ(pair.wakeIn(pair.server), 1000ms);
    }
    {
        SCOPED_TRACE("a standard peer's name, which has no end of its own: the quiet after it");
        const net::LinkSettings slowBeat{.heartbeat = 5000ms};
        Pair pair(kStandardPeer, slowBeat);
        EXPECT_EQ(pair.wakeIn(pair.client), slowBeat.quietDelivery);
        EXPECT_TRUE(pair.client.referee.opponentName().empty());
        pair.passTime(slowBeat.quietDelivery);
        EXPECT_EQ(pair.client.referee.opponentName(), U"Anna");
    }
    {
        SCOPED_TRACE("the peer has left: nothing");
        Pair pair;
        pair.apply(pair.client, pair.client.rules().closed(std::string(net::kInfoBye) + net::kEndOfMessage, pair.now));
        EXPECT_EQ(count<PeerLeft>(pair.client.told), 1);
        EXPECT_EQ(pair.wakeIn(pair.client), std::nullopt);
    }
}

} // namespace
