// A peer that vanishes without closing the connection: keepalive on every game
// connection, and between framing programs a heartbeat whose silence ends the game.
#include <QTest>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "RawMatch.h"
#include "net/Framing.h"
#include "platform/Socket.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

const std::string kMark(1, net::kEndOfMessage);
// Short, but with room for a busy machine that stalls the whole process a while.
const net::LinkSettings kQuickHeartbeat{.heartbeat = 50ms, .silenceLimit = 1000ms};

// The window is the client; the raw peer answers its announcement as a framing
// server would, and from then on says nothing at all unless told to.
struct FramingPeerMatch : RawMatch {
    FramingPeerMatch() : RawMatch(Role::Client, "Anna", kQuickHeartbeat) {}

    void switchToFraming()
    {
        ASSERT_NO_FATAL_FAILURE(connect());
        ASSERT_NO_FATAL_FAILURE(exchangeStatus());
        ASSERT_TRUE(peer.receives("User:Anna"));
        peer.send(std::string(net::kInfoFrames) + kMark);
        ASSERT_TRUE(peer.receives(kMark)) << "the window marks the end of its bare stream";
    }
};

TEST(PeerSilence, AFramingPeerThatFallsSilentIsDeclaredGone)
{
    FramingPeerMatch match;
    ASSERT_NO_FATAL_FAILURE(match.switchToFraming());
    ASSERT_TRUE(match.peer.receives(kMark, 1000)) << "heartbeats go out";
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }, 3000));
    EXPECT_EQ(match.boxes(), QStringList{" has quit his game!"}) << "as when the peer closes";
    EXPECT_TRUE(match.peer.droppedByWindow());
}

TEST(PeerSilence, HeartbeatsKeepAQuietFramingPeerInTheGame)
{
    FramingPeerMatch match;
    ASSERT_NO_FATAL_FAILURE(match.switchToFraming());
    match.peer.send("User:Rex" + kMark);
    ASSERT_TRUE(eventually([&] { return match.window().match().opponentName() == U"Rex"; }));
    for (int beat = 0; beat < 30; ++beat) { // longer than the limit
        match.peer.send(kMark);
        QTest::qWait(50);
    }
    EXPECT_FALSE(match.player.ended());
    EXPECT_EQ(match.boxes(), QStringList{"Rex has joined the game!"});
}

// Unread bytes under an open box count as the peer speaking.
TEST(PeerSilence, AnOpenBoxDoesNotMakeALivePeerLookSilent)
{
    FramingPeerMatch match;
    ASSERT_NO_FATAL_FAILURE(match.switchToFraming());
    match.player.fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text != "Rex has joined the game!")
            return;
        for (int beat = 0; beat < 30; ++beat) { // longer than the limit
            match.peer.send(kMark);
            QTest::qWait(50);
        }
    };
    match.peer.send("User:Rex" + kMark);
    ASSERT_TRUE(eventually([&] { return match.window().match().opponentName() == U"Rex"; }));
    EXPECT_FALSE(match.player.ended());
}

int tcpOption(qintptr socket, int level, int option)
{
    int value = -1;
    socklen_t size = sizeof value;
    getsockopt(int(socket), level, option, &value, &size);
    return value;
}

TEST(PeerSilence, EveryGameConnectionKeepsTcpKeepaliveWithShortIntervals)
{
    for (Role role : {Role::Server, Role::Client}) {
        SCOPED_TRACE(roleName(role));
        RawMatch match(role);
        ASSERT_NO_FATAL_FAILURE(match.connect());
        ASSERT_TRUE(eventually([&] { return match.ui.socket->isConnected(); }));
        const qintptr socket = match.ui.socket->descriptor();
        EXPECT_EQ(tcpOption(socket, SOL_SOCKET, SO_KEEPALIVE), 1);
        const int idle = tcpOption(socket, IPPROTO_TCP, TCP_KEEPIDLE);
        const int interval = tcpOption(socket, IPPROTO_TCP, TCP_KEEPINTVL);
        const int probes = tcpOption(socket, IPPROTO_TCP, TCP_KEEPCNT);
        EXPECT_LE(idle + interval * probes, 30) << "a vanished peer is noticed within 30 s";
        EXPECT_GT(idle, 0);
        EXPECT_LE(tcpOption(socket, IPPROTO_TCP, TCP_USER_TIMEOUT), 30000);
        EXPECT_GT(tcpOption(socket, IPPROTO_TCP, TCP_USER_TIMEOUT), 0);
    }
}

} // namespace
