// What the window makes of the peer's bytes: joined and split arrivals, colons,
// malformed, unknown and out-of-turn messages, and arrivals while a box is open.
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "RawMatch.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

using namespace testing_support;

namespace {

// A window that serves a raw peer, names exchanged.
class ReceiverTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on the names
    // being known.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(match.handshake());
    }

    // Nothing is sent back and the window is still in the game.
    void expectIgnored(const char* what)
    {
        EXPECT_TRUE(match.peer.staysQuiet()) << what;
        EXPECT_FALSE(match.player.ended()) << what;
        // The whole list is compared, so one extra box of any kind fails. This holds only after a
        // handshake in which the joined box has been shown.
        EXPECT_EQ(match.boxes(), QStringList{"Rex has joined the game!"}) << what;
    }

    RawMatch match{Role::Server};
};

TEST_F(ReceiverTest, HandlesMessagesJoinedInOneArrivalInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(match.windowStarts());
    // No separator stands between the two messages, so the window has to find the end of Ready
    // itself. Order matters too: Ready gives the peer the move, and a shot handled before it would
    // be out of turn and get no answer.
    match.peer.send("Info:ReadyShot:3,4");
    EXPECT_TRUE(match.peer.receives("Result:Miss"));
    ASSERT_TRUE(eventually([&] { return match.windowHasTheMove(); }));

    match.player.driver.fireAt(0, 0);
    ASSERT_TRUE(match.peer.receives("Shot:0,0"));
    match.peer.send("Result:MissShot:0,3"); // the answer, then the peer's next shot
    EXPECT_TRUE(match.peer.receives("Result:Wound"));
    ASSERT_TRUE(eventually([&] { return match.windowHasTheMove(); }));
    EXPECT_TRUE(match.player.fakes.sound.played.contains("miss.wav"));
    EXPECT_EQ(match.window().match().ownGrid().at(0, 3), 3 + 4);
}

TEST_F(ReceiverTest, WaitsForTheRestOfAMessageSplitOverTwoArrivals)
{
    ASSERT_NO_FATAL_FAILURE(match.windowStarts());
    match.peer.send("Info:Rea");
    // Success here means that the condition stays false for the whole 150 ms. It covers both wrong
    // outcomes: half a word taken as Ready, and half a word taken as malformed, which would end
    // the game.
    EXPECT_FALSE(eventually([&] { return match.window().match().opponentsMove() || match.player.ended(); }, 150))
        << "half a Ready is no Ready";
    match.peer.send("dy");
    ASSERT_TRUE(eventually([&] { return match.peerHasTheMove(); }));

    match.peer.send("Shot:0");
    EXPECT_TRUE(match.peer.staysQuiet()) << "no answer to half a shot";
    match.peer.send(",3");
    EXPECT_TRUE(match.peer.receives("Result:Wound"));
    ASSERT_TRUE(eventually([&] { return match.windowHasTheMove(); }));

    match.player.driver.fireAt(0, 0);
    ASSERT_TRUE(match.peer.receives("Shot:0,0"));
    match.peer.send("Result:Wo");
    EXPECT_TRUE(match.peer.staysQuiet());
    // Half a result must leave the shot open; only the completed word may close it and start the
    // explosion.
    EXPECT_TRUE(match.window().session().awaitingResult());
    match.peer.send("und");
    ASSERT_TRUE(eventually([&] { return !match.window().session().awaitingResult(); }));
    EXPECT_TRUE(match.ui.explosionTimer->enabled());
}

// Uses no fixture, because ReceiverTest's SetUp would already have exchanged names, and that
// exchange is what is tested here. "User:Sir: Al" splits after "User", leaving "Sir: Al" as the
// name.
TEST(Receiver, OnlyTheFirstColonSeparatesInNamesAndChat)
{
    RawMatch match(Role::Client);
    ASSERT_NO_FATAL_FAILURE(match.connect());
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    ASSERT_NO_FATAL_FAILURE(match.exchangeNames("User:Anna", "User:Sir: Al"));
    EXPECT_EQ(opponentName(match.window()), "Sir: Al");
    EXPECT_EQ(match.boxes(), QStringList{"Sir: Al has joined the game!"});

    match.peer.send("Message:at 10:30: fire, then run");
    ASSERT_TRUE(eventually([&] { return !match.ui.chatLog->toPlainText().isEmpty(); }));
    EXPECT_EQ(match.ui.chatLog->toPlainText(), "Sir: Al -> at 10:30: fire, then run");
}

// A malformed message ends the game as a defeat, unanswered.
struct MalformedCase : NamedCase {
    std::string text;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from ReceiverTest.
class MalformedMessage : public ReceiverTest, public ::testing::WithParamInterface<MalformedCase> {};

// Columns and rows run from 0 to 9, so "Shot:10,0" and "Shot:0,-1" lie just outside. 12345 still
// fits in sixteen bits, so that case fails without any wrapping.
INSTANTIATE_TEST_SUITE_P(
    Defeat, MalformedMessage,
    ::testing::Values(MalformedCase{"NoColon", "Hello there"}, MalformedCase{"ShotWithoutComma", "Shot:3;4"},
                      MalformedCase{"ShotColumnTen", "Shot:10,0"}, MalformedCase{"ShotRowMinusOne", "Shot:0,-1"},
                      MalformedCase{"ShotNotANumber", "Shot:a,1"}, MalformedCase{"ShotWithASpace", "Shot: 3,4"},
                      MalformedCase{"ShotFiveDigits", "Shot:12345,1"},
                      MalformedCase{"ShotBeyondSixteenBits", "Shot:1,65539"}), // 65539 would wrap to 3
    caseName);

TEST_P(MalformedMessage, EndsTheGameWithTheDefeatBoxAndNoAnswer)
{
    // It is the peer's move, so a well-formed shot would be answered now and the defeat can only
    // come from the text itself.
    ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());
    match.peer.send(GetParam().text);
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }));
    EXPECT_EQ(match.player.fakes.quits, 1);
    EXPECT_EQ(match.boxes().back(), "You have been defeated by Rex\r\nYou Suck!");
    // The joined box and the defeat box, so the defeat is announced just once.
    EXPECT_EQ(match.boxes().size(), 2);
    EXPECT_TRUE(match.peer.droppedByWindow());
    EXPECT_EQ(match.peer.unread(), "") << "no result goes back";
}

TEST_F(ReceiverTest, IgnoresUnknownCommandsAndWordsAndGoesOn)
{
    // The window has a shot open, the one state in which a result counts. "Result:Bogus" and
    // "Result:miss" are therefore turned down for their wording, not for coming at the wrong time.
    ASSERT_NO_FATAL_FAILURE(match.windowMovesFirst());
    match.player.driver.fireAt(0, 0);
    ASSERT_TRUE(match.peer.receives("Shot:0,0"));
    match.player.fakes.sound.played.clear();

    // Also the winner's list and the handshake texts while this side has not lost
    // and is long past its handshake.
    for (const char* text : {"Chat:hello", "user:Eve", "USER:Eve", "Status:Hello", "Info:Steady", "Result:Bogus",
                             "Result:miss", ":no command", "Remain:5,5,39,1", "Remain:0,0,39:5,5,39,1",
                             "Status:Connected", "Status:Gotit"}) {
        // Each text is checked before the next is sent. Sent back to back they could arrive joined
        // and be read as one different message.
        match.peer.send(text);
        expectIgnored(text);
    }
    EXPECT_EQ(opponentName(match.window()), "Rex");
    EXPECT_TRUE(match.window().session().awaitingResult());
    EXPECT_FALSE(match.ui.explosionTimer->enabled());
    EXPECT_FALSE(match.ui.splashTimer->enabled());
    EXPECT_TRUE(match.player.fakes.sound.played.isEmpty());

    // The open shot still takes its real answer, and the move then passes to the peer, whose shot
    // is answered. So none of the ignored texts disturbed the game.
    match.peer.send("Result:Miss");
    ASSERT_TRUE(eventually([&] { return !match.window().session().awaitingResult(); }));
    ASSERT_NO_FATAL_FAILURE(match.peerFires({{0, 0}, "Result:Wound"}));
}

// A shot is only taken on the peer's move: before play, on the window's own move,
// and as a second shot in a row it is neither applied nor answered.
struct OutOfTurnCase : NamedCase {
    // Brings the match into the state under test. An ASSERT inside the lambda only leaves the
    // lambda, so the test wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    std::function<void(RawMatch&)> reach;
};

class ShotOutOfTurn : public ReceiverTest, public ::testing::WithParamInterface<OutOfTurnCase> {};

INSTANTIATE_TEST_SUITE_P(
    Ignored, ShotOutOfTurn,
    ::testing::Values(
        OutOfTurnCase{"WhilePlacing", [](RawMatch& m) { m.player.driver.placeFleet(); }},
        OutOfTurnCase{"ReadyButThePeerIsNot", [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.windowStarts()); }},
        OutOfTurnCase{"OnTheWindowsMove", [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.windowMovesFirst()); }},
        OutOfTurnCase{"SecondShotInARow",
                      [](RawMatch& m) {
                          ASSERT_NO_FATAL_FAILURE(m.peerMovesFirst());
                          ASSERT_NO_FATAL_FAILURE(m.peerFires({{9, 9}, "Result:Miss"}));
                      }}),
    caseName);

TEST_P(ShotOutOfTurn, IsNotAppliedAndNotAnswered)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(match));
    // The expected value differs between the cases, for instance true on the window's own move, so
    // the state before the shot is kept for comparison.
    const bool windowMoved = match.windowHasTheMove();
    const QImage ownBoard = match.ui.ownBoard->image().copy();
    // The field (1, 0) holds a ship, so a shot that was wrongly applied would change the grid
    // value as well as the picture; on empty water the grid check would prove less.
    match.peer.send("Shot:1,0");
    expectIgnored("Shot:1,0");
    EXPECT_EQ(match.window().match().ownGrid().at(1, 0), 4) << "the battleship is untouched";
    EXPECT_FALSE(match.ui.fireTimer->enabled()) << "nothing burns";
    EXPECT_TRUE(match.ui.ownBoard->image() == ownBoard) << "nothing drawn";
    EXPECT_EQ(match.windowHasTheMove(), windowMoved);
}

// A result is only taken as the answer to the window's own shot.
struct StrayResultCase : NamedCase {
    std::function<void(RawMatch&)> reach;
    const char* text;
};

class StrayResult : public ReceiverTest, public ::testing::WithParamInterface<StrayResultCase> {};

INSTANTIATE_TEST_SUITE_P(
    Ignored, StrayResult,
    ::testing::Values(
        StrayResultCase{"KayukWhilePlacing", [](RawMatch& m) { m.player.driver.placeFleet(); }, "Result:Kayuk"},
        StrayResultCase{"DeadOnThePeersMove", [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.peerMovesFirst()); },
                        "Result:Dead"},
        StrayResultCase{"KayukOnTheWindowsMoveBeforeItFires",
                        [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.windowMovesFirst()); }, "Result:Kayuk"},
        StrayResultCase{"SecondAnswerToOneShot",
                        [](RawMatch& m) {
                            ASSERT_NO_FATAL_FAILURE(m.windowMovesFirst());
                            ASSERT_NO_FATAL_FAILURE(m.windowFires({0, 0}, "Result:Miss"));
                            // The animation of the first, valid answer has to be over, or its
                            // running timer would be mistaken for an effect of the second answer.
                            m.player.driver.finishShotAnimation();
                        },
                        "Result:Kayuk"}),
    caseName);

TEST_P(StrayResult, ChangesNothingAndSendsNoRemain)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(match));
    match.player.fakes.sound.played.clear(); // the placing sounds
    // Taken after reach(), so the miss already drawn in SecondAnswerToOneShot is part of both
    // pictures. copy() gives a deep copy that later drawing cannot touch.
    const QImage opponentBoard = match.ui.opponentBoard->image().copy();
    match.peer.send(GetParam().text);
    expectIgnored(GetParam().text);
    EXPECT_FALSE(match.ui.explosionTimer->enabled());
    EXPECT_FALSE(match.ui.splashTimer->enabled());
    EXPECT_TRUE(match.ui.opponentBoard->image() == opponentBoard) << "no explosion drawn";
    EXPECT_TRUE(match.player.fakes.sound.played.isEmpty());
}

// A box's own event loop lets further arrivals in; they wait for the box and are
// then handled in the order they came, none lost.
TEST(Receiver, ArrivalsWhileABoxIsOpenAreHandledAfterItInOrder)
{
    RawMatch match(Role::Client);
    // Starts as true so that the test also fails if the joined box never opens and the lambda
    // never gets to set it.
    bool handledWhileOpen = true;
    // Has to be installed before handshake(), because the joined box opens during it; for that
    // reason this test does not use the fixture either.
    match.player.fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text != "Rex has joined the game!")
            return;
        match.peer.send(net::kInfoReady);
        // qWait runs the event loop, so the window gets the chance to read these bytes while the
        // box is open. The pause also keeps Ready and the chat line apart as two arrivals.
        QTest::qWait(100);
        match.peer.send("Message:hello");
        QTest::qWait(100);
        handledWhileOpen = match.window().match().opponentsMove() || !match.ui.chatLog->toPlainText().isEmpty();
    };
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    EXPECT_FALSE(handledWhileOpen);
    // The chat line was sent last, so once it shows, Ready must have been handled too; the checks
    // after it need no wait of their own.
    ASSERT_TRUE(eventually([&] { return !match.ui.chatLog->toPlainText().isEmpty(); }));
    EXPECT_TRUE(match.window().match().opponentsMove());
    EXPECT_TRUE(match.ui.statusLine->text().startsWith(" Rex is ready to play! ."))
        << "handled once the name was known: " << match.ui.statusLine->text().toStdString();
    EXPECT_EQ(match.ui.chatLog->toPlainText(), "Rex -> hello");
}

} // namespace
