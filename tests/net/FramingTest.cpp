// Two ends of the wire talking through a pipe that joins and splits their bytes at
// random: the switch to framing loses and misreads nothing, in either order, and a
// side that never announces only ever gets the standard texts.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "net/Framing.h"
#include "net/Link.h"
#include "net/Messages.h"

using net::Link;
using net::LinkSettings;
using net::Pacing;
using Messages = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

struct Write {
    std::string bytes;
    Pacing pacing;
};

// One end: its link and everything it wrote, not yet delivered.
struct End {
    explicit End(LinkSettings settings = {})
        : link(settings, [this](std::string bytes, Pacing pacing) { written.push_back({std::move(bytes), pacing}); })
    {
    }

    std::string unsent()
    {
        std::string bytes;
        for (const Write& write : written)
            bytes += write.bytes;
        written.clear();
        return bytes;
    }

    Link link;
    std::deque<Write> written;
    Messages received;
};

// Carries what each end wrote to the other in pieces of random size, reading
// each message as it comes; the ends speak between deliveries.
class Pipe {
public:
    explicit Pipe(unsigned seed) : random_(seed) {}

    void carry(End& from, End& to, bool all = false)
    {
        std::string& inFlight = flight_[&from];
        inFlight += from.unsent();
        while (!inFlight.empty()) {
            const std::size_t piece = std::min<std::size_t>(inFlight.size(), draw(1, 12));
            now_ += 1ms;
            to.link.take(std::string_view(inFlight).substr(0, piece), now_);
            inFlight.erase(0, piece);
            while (auto message = to.link.next(kWaitingForNothing, now_))
                to.received.push_back(std::move(*message));
            if (!all && draw(0, 2) == 0)
                return; // the rest comes later
        }
    }

    // Both directions until nothing is in flight, then long enough quiet for held text.
    void settle(End& a, End& b)
    {
        for (int round = 0; round < 100 && (pending(a) || pending(b)); ++round) {
            carry(a, b, true);
            carry(b, a, true);
        }
        now_ += 1s;
        for (End* end : {&a, &b})
            while (auto message = end->link.next(kWaitingForNothing, now_))
                end->received.push_back(std::move(*message));
    }

    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

private:
    bool pending(End& end) { return !end.written.empty() || !flight_[&end].empty(); }

    static constexpr net::Expected kWaitingForNothing{};
    std::mt19937 random_;
    std::map<End*, std::string> flight_;
    Link::Clock now_{0};
};

// The i-th message of one side: names, chat lines with colons and the end mark
// typed in, shots and fixed texts, running straight into each other. Before the
// side frames, only messages whose end shows from their form: bare free text
// followed by more is as ambiguous as it is from any standard peer.
std::string nthMessage(const Link& link, int side, int i)
{
    if (!link.framing())
        return net::shotText(i % 10, side);
    switch (i % 4) {
    case 0: return net::chatText("line " + std::to_string(i) + ": side\x1e " + std::to_string(side));
    case 1: return net::shotText(i % 10, side);
    case 2: return net::userText("Sir: " + std::to_string(i));
    default: return std::string(net::kInfoReady);
    }
}

// What the peer reads of a message: the mark typed into a line is taken out.
std::string asRead(std::string message)
{
    std::erase(message, net::kEndOfMessage);
    return message;
}

} // namespace

TEST(Framing, SwitchesOverWithoutLossWhicheverSideHearsFirst)
{
    const struct {
        const char* name;
        bool clientAnnounces, serverAnnounces;
    } orders[] = {{"client first", true, false}, {"server first", false, true}, {"both at once", true, true}};
    for (const auto& order : orders) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(order.name) + ", seed " + std::to_string(seed));
            End client, server;
            Pipe pipe(seed);
            if (order.clientAnnounces)
                client.link.announce();
            if (order.serverAnnounces)
                server.link.announce();
            Messages fromClient, fromServer;
            for (int i = 0; i < 24; ++i) {
                fromClient.push_back(asRead(nthMessage(client.link, 0, i)));
                client.link.send(nthMessage(client.link, 0, i));
                fromServer.push_back(asRead(nthMessage(server.link, 1, i)));
                server.link.send(nthMessage(server.link, 1, i));
                pipe.carry(client, server);
                pipe.carry(server, client);
            }
            pipe.settle(client, server);
            EXPECT_EQ(server.received, fromClient);
            EXPECT_EQ(client.received, fromServer);
            EXPECT_TRUE(client.link.framing() && server.link.framing());
            EXPECT_TRUE(client.link.peerFrames() && server.link.peerFrames());
        }
    }
}

TEST(Framing, AnAnswerBehindANameThatWentBareEndsTheNameExactly)
{
    End client, server;
    client.link.announce();
    (void)client.unsent();
    server.link.send("User:Anna"); // before the announcement has reached the server
    server.link.take("Info:Frames", Link::Clock(1));
    EXPECT_EQ(server.link.next({}, Link::Clock(1)), std::nullopt);
    EXPECT_EQ(server.unsent(), "User:AnnaInfo:Frames\x1e") << "the answer, with the mark right behind it";

    client.link.take("User:AnnaInfo:Frames\x1eUser:", Link::Clock(2));
    EXPECT_EQ(client.link.next({}, Link::Clock(2)), "User:Anna") << "at once: no wait for quiet";
    EXPECT_EQ(client.link.next({}, Link::Clock(2)), std::nullopt);
    EXPECT_TRUE(client.link.framing());
    EXPECT_TRUE(client.link.peerFrames());
}

TEST(Framing, FramedMessagesAreExactEvenWhereBareOnesWouldBeAmbiguous)
{
    End client, server;
    Pipe pipe(7);
    client.link.announce();
    pipe.settle(client, server);
    ASSERT_TRUE(client.link.peerFrames() && server.link.peerFrames());

    const Messages lines = {"Message:ggShot:9,1", "Message:a", "Message:b", "User:Bob", "Message:x\x1ey"};
    for (const std::string& line : lines)
        server.link.send(line);
    pipe.carry(server, client, true);
    EXPECT_EQ(client.received, (Messages{"Message:ggShot:9,1", "Message:a", "Message:b", "User:Bob", "Message:xy"}))
        << "delivered at once, without waiting for quiet; the mark typed into a line is taken out";
}

TEST(Framing, APeerThatNeverAnnouncesGetsOnlyTheStandardTexts)
{
    // This side announces; the peer is a program that knows nothing of framing.
    End ours;
    ours.link.announce();
    ASSERT_EQ(ours.unsent(), "Info:Frames");
    const Messages messages = {"User:Anna", "Info:Ready", "Shot:1,2", "Message:hi", "Result:Miss"};
    std::string expected;
    for (const std::string& message : messages) {
        ours.link.send(message);
        ours.link.take("Result:Miss", Link::Clock(1));
        while (ours.link.next({.result = true}, Link::Clock(1))) {
        }
        ours.link.beat();
        ASSERT_EQ(ours.written.size(), 1u) << "one write a message, no heartbeat";
        EXPECT_EQ(ours.written.front().bytes, message);
        EXPECT_EQ(ours.written.front().pacing, Pacing::Spaced);
        ours.written.clear();
    }
    EXPECT_FALSE(ours.link.framing());
    EXPECT_FALSE(ours.link.peerGone(Link::Clock(1h))) << "nothing is expected of a peer that did not announce";
}

TEST(Framing, ASideSetToTheStandardTextsIgnoresTheAnnouncement)
{
    End standard(LinkSettings{.framing = false}), ours;
    Pipe pipe(3);
    ours.link.announce();
    standard.link.announce();
    standard.link.send("User:Bob");
    pipe.settle(ours, standard);
    EXPECT_EQ(ours.received, Messages{"User:Bob"});
    EXPECT_EQ(standard.received, Messages{}) << "the announcement is not passed on";
    EXPECT_FALSE(standard.link.framing());
    EXPECT_FALSE(ours.link.framing());
}

TEST(Framing, HeartbeatsKeepAFramingPeerAliveAndItsSilenceEndsIt)
{
    const LinkSettings settings{.heartbeat = 100ms, .silenceLimit = 400ms};
    End a(settings), b(settings);
    a.link.announce();
    Pipe pipe(5);
    pipe.settle(a, b);
    ASSERT_TRUE(a.link.peerFrames());

    b.link.beat();
    EXPECT_EQ(b.unsent(), std::string(1, net::kEndOfMessage)) << "a heartbeat is a lone mark";

    const Link::Clock start(10'000);
    a.link.take(std::string(1, net::kEndOfMessage), start);
    EXPECT_EQ(a.link.next({}, start), std::nullopt) << "a heartbeat carries no message";
    EXPECT_FALSE(a.link.peerGone(start + 400ms));
    EXPECT_TRUE(a.link.peerGone(start + 401ms));
    a.link.peerActive(start + 300ms); // bytes wait unread under an open box
    EXPECT_FALSE(a.link.peerGone(start + 700ms));
    EXPECT_TRUE(a.link.peerGone(start + 701ms));
}

TEST(Framing, CutsAnOverlongFramedMessageAndDropsItsRest)
{
    End a, b;
    a.link.announce();
    Pipe pipe(9);
    pipe.settle(a, b);
    const std::string overlong = "Message:" + std::string(net::Receiver::kMaxHeld + 100, 'x');
    b.link.send(overlong);
    b.link.send("Info:Ready");
    pipe.settle(a, b);
    ASSERT_EQ(a.received.size(), 2u);
    EXPECT_EQ(a.received[0], overlong.substr(0, net::Receiver::kMaxHeld));
    EXPECT_EQ(a.received[1], "Info:Ready");
}
