// Two windows whose path breaks: the client comes back, the server takes back
// only this game's client, and nothing said meanwhile is lost.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "PairThroughAPath.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

const net::LinkSettings kWire{.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 5000ms};

bool showsTheCut(Player& player)
{
    return !player.ui.connectionLostLine->isHidden();
}

class Reconnect : public ::testing::Test, protected PairThroughAPath {
protected:
    Reconnect() : PairThroughAPath(kWire) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(join()); }
};

} // namespace

TEST_F(Reconnect, AKnockWithAnotherTokenIsRefusedAndTheGameWaitsForItsOwn)
{

    path.cut(true); // and the client's knocks are refused for now
    ASSERT_TRUE(eventually([&] { return showsTheCut(server) && showsTheCut(client); }));
    client.chat("said while cut");

    // A stranger at the server's door with a token of its own.
    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(stranger.waitForConnected(2000));
    stranger.write(("Info:Resume:" + std::string(32, 'a') + ",0\x1e").c_str());
    ASSERT_TRUE(eventually([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }))
        << "the stranger is turned away";
    EXPECT_TRUE(showsTheCut(server)) << "the game waits for its own client";
    EXPECT_FALSE(server.ended());

    path.allow();
    ASSERT_TRUE(eventually([&] { return !showsTheCut(server) && !showsTheCut(client); }));
    ASSERT_TRUE(eventually([&] { return server.ui.chatLog->toPlainText().contains("said while cut"); }));
    EXPECT_EQ(server.ui.chatLog->toPlainText().count("said while cut"), 1);
    EXPECT_FALSE(server.ended() || client.ended());
}

// A stranger who calls the door again and again, and holds each call open, does
// not keep the game's client out: it comes back at its next knock.
TEST_F(Reconnect, AStrangerCallingAgainAndAgainKeepsTheClientOutNoLonger)
{
    path.cut(true);
    ASSERT_TRUE(eventually([&] { return showsTheCut(server) && showsTheCut(client); }));
    std::vector<std::unique_ptr<QTcpSocket>> calls;
    QTimer caller;
    QObject::connect(&caller, &QTimer::timeout, [&] {
        if (calls.size() >= 200)
            return;
        calls.push_back(std::make_unique<QTcpSocket>());
        calls.back()->connectToHost(QHostAddress::LocalHost, port);
    });
    caller.start(10);
    ASSERT_TRUE(eventually([&] { return calls.size() >= 20; }));
    path.allow();
    EXPECT_TRUE(eventually([&] { return !showsTheCut(server) && !showsTheCut(client); }, 3000))
        << "back within a knock or two";
    EXPECT_TRUE(caller.isActive() && calls.size() < 200) << "while the stranger was still calling";
    caller.stop();
    EXPECT_FALSE(server.ended() || client.ended());
}

// A client that leaves while cut knocks once more to say goodbye: the server,
// waiting at its door, is told at once that it quit.
TEST_F(Reconnect, AClientLeavingWhileCutSaysGoodbyeOnALastKnock)
{
    path.cut(true);
    ASSERT_TRUE(eventually([&] { return showsTheCut(server) && showsTheCut(client); }));
    path.allow(); // and the client gives up before its next knock
    client.ui.giveUpButton->click();
    EXPECT_TRUE(client.ended());
    ASSERT_TRUE(eventually([&] { return server.ended(); }, 1000));
    EXPECT_EQ(server.fakes.dialogs.messages.back(), "Ben has quit his game!");
}

// A path that stalls without closing: the silence past the heartbeat's limit is a
// cut, the client knocks again, and the game goes on with nothing lost.
TEST_F(Reconnect, APathThatStallsIsACutAndTheGameResumes)
{
    path.stall();
    ASSERT_TRUE(eventually([&] { return showsTheCut(server) || showsTheCut(client); }, 4000));
    client.chat("said after the stall");
    ASSERT_TRUE(eventually([&] { return !showsTheCut(server) && !showsTheCut(client); }, 4000));
    ASSERT_TRUE(eventually([&] { return server.ui.chatLog->toPlainText().contains("said after the stall"); }));
    EXPECT_EQ(server.ui.chatLog->toPlainText().count("said after the stall"), 1);
    EXPECT_FALSE(server.ended() || client.ended());
}

// A side that leaves says goodbye: the other is told at once, not after the resume limit.
TEST(Goodbye, IsAQuitAtOnce)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.namesExchanged());
    ASSERT_TRUE(eventually([&] { return pair.server->window.session().resumable(); }));
    pair.client->window.close();
    ASSERT_TRUE(eventually([&] { return pair.server->ended(); }, 1000));
    EXPECT_EQ(pair.server->fakes.dialogs.messages.back(), "Ben has quit his game!");
    EXPECT_FALSE(showsTheCut(*pair.server));
}

// While cut, each player may stop waiting: with the button or with Escape.
TEST_F(Reconnect, GivingUpWhileCutEndsTheGameAtOnce)
{
    path.cut(true);
    ASSERT_TRUE(eventually([&] { return showsTheCut(server) && showsTheCut(client); }));
    EXPECT_TRUE(client.ui.connectionLostLine->text().startsWith(" Connection lost, reconnecting: "));

    client.ui.giveUpButton->click();
    EXPECT_TRUE(client.ended());
    server.window.activateWindow(); // a shortcut works in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&server.window));
    QTest::keyClick(&server.window, Qt::Key_Escape);
    EXPECT_TRUE(server.ended());
}
