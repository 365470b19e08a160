// A peer that speaks only the standard texts, read late or in pieces: a chat line
// or a name joined to the message the game waits for, or split over two reads.
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "RawMatch.h"
#include "net/Framing.h"

using namespace testing_support;

namespace {

QString chatLog(RawMatch& match)
{
    return match.ui.chatLog->toPlainText();
}

// The window is the client. It sinks the peer's first ship, and while its
// "You sunk" box is open the peer chats and then fires: the window reads both
// in one arrival when the box closes.
TEST(StandardPeer, AChatLineJoinedToTheNextShotIsShownAndTheShotAnswered)
{
    RawMatch match(Role::Client);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(match.windowMovesFirst());
    match.player.fakes.dialogs.whileOpen = [&](const QString& text) {
        if (!text.startsWith("You sunk"))
            return;
        match.peer.send("Message:gg");
        QTest::qWait(60);
        match.peer.send("Shot:9,1");
        QTest::qWait(60);
    };
    ASSERT_NO_FATAL_FAILURE(match.windowFires({0, 0}, "Result:Dead"));
    EXPECT_TRUE(match.peer.receives("Result:Miss")) << "the shot at (9, 1) is answered";
    ASSERT_TRUE(eventually([&] { return match.windowHasTheMove(); }));
    EXPECT_EQ(chatLog(match), "Rex -> gg");
    EXPECT_FALSE(match.player.ended());
}

TEST(StandardPeer, AChatLineSplitOverTwoReadsIsShownWholeOnceAndTheGameGoesOn)
{
    RawMatch match(Role::Server);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());
    match.peer.send("Message:<b");
    QTest::qWait(100);
    match.peer.send(">ok</b> & ;)");
    ASSERT_TRUE(eventually([&] { return !chatLog(match).isEmpty(); }));
    EXPECT_EQ(chatLog(match), "Rex -> <b>ok</b> & ;)");
    ASSERT_NO_FATAL_FAILURE(match.peerFires({{9, 9}, "Result:Miss"}));
    EXPECT_EQ(chatLog(match), "Rex -> <b>ok</b> & ;)");
    EXPECT_FALSE(match.player.ended());
}

TEST(StandardPeer, ANameSplitOverTwoReadsIsTakenWhole)
{
    RawMatch match(Role::Client);
    ASSERT_NO_FATAL_FAILURE(match.connect());
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    ASSERT_TRUE(match.peer.receives("User:Anna"));
    match.peer.send("User:Re");
    QTest::qWait(100);
    match.peer.send("x the Great");
    ASSERT_TRUE(eventually([&] { return !match.window().match().opponentName().empty(); }));
    EXPECT_EQ(opponentName(match.window()), "Rex the Great");
    EXPECT_EQ(match.boxes(), QStringList{"Rex the Great has joined the game!"});
    ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());
    EXPECT_FALSE(match.player.ended());
}

// Heartbeats as often as the window could send them: none of them, and no end
// mark, ever reaches a peer that did not announce.
TEST(StandardPeer, GetsNoEndMarkNoHeartbeatAndNothingElseOfFraming)
{
    using namespace std::chrono_literals;
    for (Role role : {Role::Server, Role::Client}) {
        SCOPED_TRACE(roleName(role));
        RawMatch match(role, "Anna", net::LinkSettings{.heartbeat = 10ms, .silenceLimit = 40ms});
        ASSERT_NO_FATAL_FAILURE(match.handshake());
        ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());
        ASSERT_NO_FATAL_FAILURE(match.peerFires({{9, 9}, "Result:Miss"}));
        match.player.chat("hi");
        ASSERT_TRUE(match.peer.receives("Message:hi"));
        ASSERT_NO_FATAL_FAILURE(match.windowFires({0, 0}, "Result:Wound"));
        EXPECT_TRUE(match.peer.staysQuiet(300)) << "no heartbeat";
        EXPECT_EQ(match.peer.everythingReceived().find(net::kEndOfMessage), std::string::npos);
        EXPECT_FALSE(match.player.ended()) << "a silent standard peer is not taken for gone";
    }
}

} // namespace
