#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/Link.h"
#include "net/Messages.h"

namespace {

using net::Link;
using net::LinkSettings;
using net::Pacing;

// One end of a connection: its link, the bytes it wrote that are on their way,
// and the messages it read.
struct End {
    explicit End(LinkSettings settings = {})
        : link(settings, [this](std::string bytes, Pacing) { wire += bytes; })
    {
    }
    Link link;
    std::string wire;
    std::vector<std::string> read;
};

class Resume : public ::testing::Test {
protected:
    // Hands on the first `bytes` of what `from` wrote (all by default) and reads
    // every message they complete.
    void carry(End& from, End& to, std::size_t bytes = std::string::npos)
    {
        const std::string piece = from.wire.substr(0, bytes);
        from.wire.erase(0, piece.size());
        to.link.take(piece, now);
        while (auto message = to.link.next({}, now))
            to.read.push_back(*message);
    }

    // Both announce, and the server gives the connection's token.
    void frameBoth()
    {
        client.link.takeTokenFromPeer();
        client.link.announce();
        carry(client, server);
        carry(server, client);
        carry(client, server);
        server.link.giveToken(net::newToken());
        carry(server, client);
        ASSERT_TRUE(server.link.resumable() && client.link.resumable());
        ASSERT_EQ(client.link.token(), server.link.token());
    }

    // The connection breaks with part of what was on its way delivered, a message
    // cut in the middle maybe; the client comes back with the token and the server
    // takes it; each sends again what the other lacks.
    void cutAndResume(std::size_t toServer, std::size_t toClient)
    {
        carry(client, server, toServer);
        carry(server, client, toClient);
        client.wire.clear();
        server.wire.clear();
        client.link.cut();
        server.link.cut();
        client.link.askToResume();
        const std::size_t mark = client.wire.find(net::kEndOfMessage);
        ASSERT_NE(mark, std::string::npos);
        const auto request = net::parseResume(std::string_view(client.wire).substr(0, mark));
        ASSERT_TRUE(request);
        client.wire.erase(0, mark + 1);
        ASSERT_TRUE(server.link.acceptResume(*request, now));
        carry(server, client);
        EXPECT_FALSE(client.link.isCut() || server.link.isCut());
    }

    Link::Clock now{0};
    End server, client;
};

// Messages both ways, the connection cut at random points, messages sent while it
// is cut: each side reads every message of the other once, in order.
TEST_F(Resume, NothingIsLostOrReadTwiceAcrossCuts)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto draw = [&](std::size_t high) { return std::uniform_int_distribution<std::size_t>(0, high)(random); };
        std::vector<std::string> saidByClient, saidByServer;
        client.read.clear();
        server.read.clear();
        for (int k = 0; k < 40; ++k) {
            End& side = draw(1) ? client : server;
            auto& said = &side == &client ? saidByClient : saidByServer;
            said.push_back(k % 3 ? "Message:line " + std::to_string(k) + ": hi" : "Shot:" + std::to_string(k % 10) + ",4");
            side.link.send(said.back());
            if (draw(3) == 0)
                side.link.beat(); // with the count read, so the other forgets what it kept
            if (draw(5) == 0)
                ASSERT_NO_FATAL_FAILURE(cutAndResume(draw(client.wire.size()), draw(server.wire.size())));
            else if (draw(1))
                carry(side, &side == &client ? server : client, draw(side.wire.size()));
        }
        carry(client, server);
        carry(server, client);
        EXPECT_EQ(server.read, saidByClient);
        EXPECT_EQ(client.read, saidByServer);
    }
}

TEST_F(Resume, MessagesSentWhileCutGoOutAfterTheResume)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    client.link.cut();
    server.link.cut();
    client.link.send("Message:typed while cut");
    EXPECT_EQ(client.wire, "") << "nothing is written while cut";
    client.link.askToResume();
    const auto request = net::parseResume(client.wire.substr(0, client.wire.find(net::kEndOfMessage)));
    client.wire.clear();
    ASSERT_TRUE(request);
    ASSERT_TRUE(server.link.acceptResume(*request, now));
    carry(server, client);
    carry(client, server);
    EXPECT_EQ(server.read, std::vector<std::string>{"Message:typed while cut"});
}

// Messages that came whole before the cut but were not read yet (a box was open)
// are read after it, and count as read: the resume does not bring them twice.
TEST_F(Resume, WholeMessagesNotYetReadSurviveTheCut)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    server.link.send("Message:one");
    server.link.send("Message:two");
    server.link.send("Message:three");
    const std::string bytes = server.wire;
    server.wire.clear();
    client.link.take(bytes.substr(0, bytes.size() - 3), now); // "three" cut in the middle
    client.link.cut();
    server.link.cut();
    client.link.askToResume();
    const auto request = net::parseResume(client.wire.substr(0, client.wire.find(net::kEndOfMessage)));
    client.wire.clear();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->received, 2u);
    ASSERT_TRUE(server.link.acceptResume(*request, now));
    carry(server, client);
    EXPECT_EQ(client.read, (std::vector<std::string>{"Message:one", "Message:two", "Message:three"}));
}

// The client takes the server's answer the moment it comes, though it reads
// nothing yet (a box is open): what it kept goes out again at once, for the
// server may need it to reach the end of its game.
TEST_F(Resume, TheClientResendsAtTheAnswerThoughItReadsNothingYet)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    client.link.cut();
    server.link.cut();
    client.link.send("Remain:0,0,39,1");
    client.link.askToResume();
    const auto request = net::parseResume(client.wire.substr(0, client.wire.find(net::kEndOfMessage)));
    client.wire.clear();
    ASSERT_TRUE(request);
    server.link.send("Message:after the answer");
    ASSERT_TRUE(server.link.acceptResume(*request, now));
    client.link.take(server.wire, now); // and no next(): the box is open
    server.wire.clear();
    EXPECT_FALSE(client.link.isCut());
    EXPECT_EQ(client.wire, std::string("Remain:0,0,39,1") + net::kEndOfMessage);
    EXPECT_EQ(client.link.next({}, now), "Message:after the answer") << "the rest waits in order";
}

TEST_F(Resume, ARequestWithAnotherTokenIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    server.link.cut();
    std::string other = server.link.token();
    other[0] = other[0] == 'a' ? 'b' : 'a';
    EXPECT_FALSE(server.link.acceptResume({other, 0}, now));
    EXPECT_FALSE(server.link.acceptResume({server.link.token(), 99}, now)) << "more read than was ever sent";
    EXPECT_EQ(server.wire, "");
    EXPECT_TRUE(server.link.isCut()) << "still waiting for the right one";
    EXPECT_TRUE(server.link.acceptResume({server.link.token(), 0}, now));
}

// Only the server's token counts: a client cannot choose the token of the game.
TEST_F(Resume, TheServerTakesNoTokenFromItsPeer)
{
    client.link.takeTokenFromPeer();
    client.link.announce();
    carry(client, server);
    carry(server, client);
    carry(client, server);
    client.wire = net::tokenText(std::string(32, 'a')) + net::kEndOfMessage;
    carry(client, server);
    EXPECT_EQ(server.link.token(), "");
    EXPECT_TRUE(server.read.empty());
    server.link.giveToken(net::newToken());
    carry(server, client);
    EXPECT_EQ(client.link.token(), server.link.token());
}

TEST_F(Resume, AGoodbyeIsNotAGameMessage)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    client.link.send("Message:bye now");
    client.link.sayGoodbye();
    carry(client, server);
    EXPECT_EQ(server.read, std::vector<std::string>{"Message:bye now"});
    EXPECT_TRUE(server.link.peerSaidGoodbye());
    EXPECT_EQ(server.link.received(), 1u);
}

// The goodbye is heard as soon as it has come whole, though messages ahead of it
// wait unread (a box is open); those are still read after, in order.
TEST_F(Resume, AGoodbyeIsHeardBeforeTheMessagesAheadOfItAreRead)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    client.link.send("Message:Info:Bye");
    client.link.send("Message:gg");
    client.link.sayGoodbye();
    const std::string bytes = client.wire;
    server.link.take(bytes.substr(0, bytes.size() - 1), now);
    EXPECT_FALSE(server.link.peerSaidGoodbye()) << "a chat line saying it is no goodbye, nor half of one";
    server.link.take(bytes.substr(bytes.size() - 1), now);
    EXPECT_TRUE(server.link.peerSaidGoodbye());
    EXPECT_EQ(server.link.next({}, now), "Message:Info:Bye");
    EXPECT_EQ(server.link.next({}, now), "Message:gg");
    EXPECT_EQ(server.link.next({}, now), std::nullopt);
}

// Each heartbeat after messages were read acknowledges them, and the sender keeps
// only what is on its way: a long evening on one connection keeps little.
TEST_F(Resume, AcknowledgedMessagesAreForgotten)
{
    ASSERT_NO_FATAL_FAILURE(frameBoth());
    std::size_t mostKept = 0;
    for (int k = 0; k < 2000; ++k) {
        server.link.send("Message:line " + std::to_string(k));
        client.link.send("Shot:1,2");
        carry(server, client);
        carry(client, server);
        if (k % 10 == 9) { // a heartbeat's worth of messages
            server.link.beat();
            client.link.beat();
            carry(server, client);
            carry(client, server);
        }
        mostKept = std::max({mostKept, server.link.kept(), client.link.kept()});
    }
    EXPECT_LE(mostKept, 10u);
    EXPECT_EQ(client.read.size(), 2000u) << "an acknowledgement is no game message";
    const std::string beatWithNothingNewRead = (server.link.beat(), server.wire);
    EXPECT_EQ(beatWithNothingNewRead, std::string(1, net::kEndOfMessage));
    server.wire.clear();
    // An acknowledgement of more than was sent forgets no more than there is.
    client.link.send("Message:late");
    server.wire = net::ackText(1'000'000) + net::kEndOfMessage;
    carry(server, client);
    EXPECT_EQ(client.link.kept(), 0u);
    EXPECT_EQ(client.link.sent(), 2001u);
}

// A program of the standard texts never hears of any of it.
TEST(ResumeWithAStandardPeer, NeverSendsATokenOrAGoodbye)
{
    std::string written;
    Link ours(LinkSettings{}, [&](std::string bytes, Pacing) { written += bytes; });
    ours.giveToken(net::newToken());
    ours.sayGoodbye();
    ours.beat();
    ours.send("Message:hi");
    EXPECT_EQ(written, "Message:hi");
    EXPECT_FALSE(ours.resumable());
}

TEST(ResumeMessages, ReadOnlyTheirExactForm)
{
    const std::string token(32, 'a');
    EXPECT_EQ(net::parseResume(net::resumeText(token, 42))->received, 42u);
    for (const std::string text : {"Info:Resume:" + token, "Info:Resume:" + token + ",", "Info:Resume:" + token + ",4x",
                                   "Info:Resume:" + token.substr(1) + ",1", "Info:Resume:" + token + "0,1",
                                   "Info:Resume:" + std::string(32, 'A') + ",1",
                                   "Info:Resume:" + token + ",12345678901234567890"})
        EXPECT_FALSE(net::parseResume(text)) << text;
    EXPECT_EQ(net::parseToken(net::tokenText(token)), token);
    EXPECT_FALSE(net::parseToken("Info:Token:" + token + "0"));
    EXPECT_EQ(net::parseAck(net::ackText(7)), 7u);
    for (const std::string text : {"Info:Ack:", "Info:Ack:-1", "Info:Ack:1 ", "Info:Ack:12345678901234567890"})
        EXPECT_FALSE(net::parseAck(text)) << text;
    const std::string fresh = net::newToken();
    EXPECT_TRUE(net::parseToken(net::tokenText(fresh)));
    EXPECT_NE(fresh, net::newToken());
}

} // namespace
