// The peer going away at every stage, and clients beyond the first.
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "RawMatch.h"
#include "platform/Timer.h"

using namespace testing_support;

namespace {

// A timer added to the window has to be added to this list too, or the check for stillness will
// not notice it running.
bool anyTimerRuns(const WindowWidgets& ui)
{
    for (const platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer, ui.explosionTimer, ui.waitingDotsTimer})
        if (timer->enabled())
            return true;
    return false;
}

// After the quit box the program has ended and nothing of the game runs on.
void expectQuitAndStillness(RawMatch& match, const QString& quitBox)
{
    // A fatal assertion leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }));
    EXPECT_EQ(match.player.fakes.quits, 1);
    EXPECT_EQ(match.boxes().back(), quitBox);
    EXPECT_FALSE(anyTimerRuns(match.ui));
    const QStringList boxes = match.boxes();
    // Success here means that nothing changes, so a passing run waits out the whole limit; that is
    // why it is given one of its own.
    EXPECT_FALSE(eventually([&] { return match.boxes() != boxes; }, 200)) << "no box after the quit box";
}

enum class Leaving { Politely, ByReset };

// One stage of a match at which the peer goes. The reach function brings a new match to that stage
// and returns nothing, as the fatal assertions inside it require.
struct StageCase : NamedCase {
    Role role;
    std::function<void(RawMatch&)> reach;
    // Starts with a blank at the stages before the handshake is complete, where the window has no
    // name to put in front.
    QString quitBox;
    Leaving leaving = Leaving::Politely;
};

std::vector<StageCase> stageCases()
{
    const auto connectOnly = [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.connect()); };
    const auto statusOnly = [](RawMatch& m) {
        ASSERT_NO_FATAL_FAILURE(m.connect());
        ASSERT_NO_FATAL_FAILURE(m.exchangeStatus());
        ASSERT_TRUE(m.peer.receives("User:Anna"));
    };
    // Leaves the shot unanswered, so the peer goes while the window waits for a result.
    const auto duringMove = [](RawMatch& m) {
        ASSERT_NO_FATAL_FAILURE(m.handshake());
        ASSERT_NO_FATAL_FAILURE(m.windowMovesFirst());
        m.player.driver.fireAt(0, 0);
        ASSERT_TRUE(m.peer.receives("Shot:0,0"));
    };
    return {
        {"ServerWaitingClientLeavesSilently", Role::Server, connectOnly, " has quit his game!"},
        {"ClientWhoseServerLeavesAfterAccepting", Role::Client, connectOnly, " has quit his game!"},
        {"ServerNaming", Role::Server, statusOnly, " has quit his game!"},
        {"ClientNaming", Role::Client, statusOnly, " has quit his game!"},
        {"Placing", Role::Client,
         [](RawMatch& m) {
             ASSERT_NO_FATAL_FAILURE(m.handshake());
             m.player.driver.place(kFleet[0]);
         },
         "Rex has quit his game!"},
        {"ReadyAndWaiting", Role::Server,
         [](RawMatch& m) {
             ASSERT_NO_FATAL_FAILURE(m.handshake());
             ASSERT_NO_FATAL_FAILURE(m.windowStarts());
         },
         "Rex has quit his game!"},
        {"AwaitingTheResultOfAShot", Role::Server, duringMove, "Rex has quit his game!"},
        {"AwaitingTheResultOfAShotConnectionReset", Role::Client, duringMove, "Rex has quit his game!",
         Leaving::ByReset},
    };
}

class PeerLeaves : public ::testing::TestWithParam<StageCase> {};

INSTANTIATE_TEST_SUITE_P(AtEveryStage, PeerLeaves, ::testing::ValuesIn(stageCases()), caseName);

TEST_P(PeerLeaves, TheWindowSaysSoAndEnds)
{
    RawMatch match(GetParam().role);
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(match));
    // Counted only after the stage is reached, because getting there may already have shown boxes
    // such as the one for joining. Leaving must then add exactly one.
    const qsizetype boxesBefore = match.boxes().size();
    if (GetParam().leaving == Leaving::ByReset)
        match.peer.reset();
    else
        match.peer.close();
    ASSERT_NO_FATAL_FAILURE(expectQuitAndStillness(match, GetParam().quitBox));
    EXPECT_EQ(match.boxes().size(), boxesBefore + 1);
}

// The peer goes while one of the boxes at the end of a shot is open; the quit box
// comes from inside it and nothing that would follow the box happens.
struct EndBoxCase : NamedCase {
    const char* answer;
    // The text of the box inside which the peer closes; the field below lists all boxes of the
    // match in order.
    QString openBox;
    QStringList boxes;
};

class PeerLeavesDuringAnEndBox : public ::testing::TestWithParam<EndBoxCase> {};

const QString kSunk = "You sunk Rex's ship";
const QString kDefeated = "You have defeated Rex\r\nGreat Job!";
const QString kJoined = "Rex has joined the game!";
const QString kQuit = "Rex has quit his game!";

// A Kayuk answer shows the sunk box first and the victory box after it. Leaving inside the first
// must therefore keep the victory box from appearing, and leaving inside the second must not.
INSTANTIATE_TEST_SUITE_P(
    WhileOpen, PeerLeavesDuringAnEndBox,
    ::testing::Values(EndBoxCase{"SunkBoxMidGame", "Result:Dead", kSunk, {kJoined, kSunk, kQuit}},
                      EndBoxCase{"SunkBoxOfTheLastShip", "Result:Kayuk", kSunk, {kJoined, kSunk, kQuit}},
                      EndBoxCase{"VictoryBox", "Result:Kayuk", kDefeated, {kJoined, kSunk, kDefeated, kQuit}}),
    caseName);

TEST_P(PeerLeavesDuringAnEndBox, QuitsFromInsideTheBox)
{
    RawMatch match(Role::Server);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(match.windowMovesFirst());
    bool quitInsideTheBox = false;
    // Has to be in place before the answer is sent, since the answer opens the box. Other boxes
    // pass through untouched.
    match.player.fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text != GetParam().openBox)
            return;
        match.peer.close();
        // Waits inside the callback, while the box is still open. It becomes true only if the game
        // ends before the box is closed.
        quitInsideTheBox = eventually([&] { return match.player.ended(); });
    };

    match.player.driver.fireAt(0, 0);
    ASSERT_TRUE(match.peer.receives("Shot:0,0"));
    match.peer.send(GetParam().answer);
    ASSERT_NO_FATAL_FAILURE(expectQuitAndStillness(match, kQuit));
    EXPECT_TRUE(quitInsideTheBox);
    EXPECT_EQ(match.boxes(), GetParam().boxes);
    EXPECT_FALSE(match.ui.explosionTimer->enabled());
}

TEST(SecondClient, IsNotTakenAndTheFirstGameGoesOn)
{
    RawMatch match(Role::Server);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    RawPeer intruder;
    intruder.connectTo(match.player.port);
    EXPECT_TRUE(intruder.droppedByWindow());
    // The second client is dropped without getting a single byte, not even a status text.
    EXPECT_EQ(intruder.unread(), "");

    // A chat line and then a full shot show that the first connection still works in both
    // directions after the refusal.
    match.peer.send("Message:still here");
    ASSERT_TRUE(eventually([&] { return !match.ui.chatLog->toPlainText().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(match.windowMovesFirst());
    ASSERT_NO_FATAL_FAILURE(match.windowFires({0, 0}));
    // Still only the box for joining: the refused client caused none.
    EXPECT_EQ(match.boxes(), QStringList{"Rex has joined the game!"});
    EXPECT_FALSE(match.player.ended());
}

TEST(SecondClient, OfTwoKnockingAtOnceOnlyOneIsTaken)
{
    Player server("Anna", freePort());
    server.serve();
    RawPeer first, second;
    first.connectTo(server.port);
    second.connectTo(server.port);

    // Either client may be the one taken, so the test waits for the first drop and assigns the
    // roles from it.
    ASSERT_TRUE(eventually([&] { return first.dropped() || second.dropped(); }));
    RawPeer& taken = first.dropped() ? second : first;
    RawPeer& refused = first.dropped() ? first : second;
    // One drop does not prove that the other client was kept, so this watches it a while longer
    // before the status exchange shows that it is served.
    EXPECT_FALSE(taken.droppedByWindow(200));
    taken.send(net::kStatusConnected);
    EXPECT_TRUE(taken.receives(net::kStatusGotit));
    EXPECT_TRUE(taken.receives("User:Anna"));
    EXPECT_EQ(refused.unread(), "");
    EXPECT_FALSE(server.ended());
}

} // namespace
