// Reading the messages of a peer that sends the standard texts bare: fixed forms end
// where their form ends, free text ends at a new message or after quiet, and what
// the game waits for is taken off the end of a free text.
#include <gtest/gtest.h>

#include <random>

#include "net/Receiver.h"

using net::Expected;
using net::Receiver;
using Messages = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

// Given to the Receiver as its quiet time and used as the clock step in Feeder, so held text is
// tested exactly at the moment it falls due, not somewhat later.
constexpr auto kQuiet = 500ms;

// Feeds the arrivals 1 ms apart, taking every message that is complete after each;
// then lets the wire fall quiet and takes what that releases.
struct Feeder {
    Messages feed(const std::vector<std::string>& arrivals, bool thenQuiet = true)
    {
        Messages messages;
        for (const std::string& arrival : arrivals) {
            // Time is simulated: only these additions move it, so no test sleeps. The clock moves
            // before the bytes are taken, which stamps the first arrival of a new Feeder with 1
            // ms.
            now += 1ms;
            receiver.take(arrival, now);
            drain(messages);
        }
        // The clock lands exactly kQuiet after the last arrival. Tests that look at what is still
        // held pass false and move the clock themselves.
        if (thenQuiet) {
            now += kQuiet;
            drain(messages);
        }
        return messages;
    }

    void drain(Messages& into)
    {
        // One arrival can complete several messages, so it asks until nothing more is ready at
        // this moment.
        while (auto message = receiver.next(expected, now))
            into.push_back(std::move(*message));
    }

    // Lives as long as the Feeder, so a later feed() on the same Feeder continues the same byte
    // stream, with held text and clock kept.
    Receiver receiver{kQuiet};
    Expected expected{};
    Receiver::Clock now{0};
};

// Builds a new Feeder for each call, so no held text passes from one case to the next, and always
// ends with the quiet that releases held text.
Messages feed(const std::vector<std::string>& arrivals, Expected expected = {})
{
    Feeder feeder;
    feeder.expected = expected;
    return feeder.feed(arrivals);
}

// Messages whose end can be seen from their form.
const Messages kDelimited = {
    "Status:Connected", "Status:Gotit", "Info:Ready",      "Info:Tiebreak",
    "Info:Frames",      "Result:Miss",  "Result:Wound",    "Result:Dead",
    "Result:Kayuk",     "Shot:3,4",     "Remain:7,9,39,1", "Remain:2,3,39,3:9,6,40,2:7,9,39,1",
};
// Nothing in these shows where they end, so the split test puts them only in second place, where
// the quiet ends them.
const Messages kRunToTheEnd = {"User:Bob", "Message:hi: where, exactly?", "Chat:unknown", "lo"};

// Waits for everything at once. The cases that use it expect the text to stay whole, which shows
// that waiting alone is not enough to cut a text.
const Expected kAll{.shot = true, .result = true, .ready = true, .remain = true};

} // namespace

TEST(BareStream, SplitsADelimitedMessageFromWhateverFollowsIt)
{
    Messages all = kDelimited;
    all.insert(all.end(), kRunToTheEnd.begin(), kRunToTheEnd.end());
    // Makes 12 times 16 pairs. No second message starts with a digit, which would run on into the
    // last number of a Shot or Remain.
    for (const std::string& first : kDelimited)
        for (const std::string& second : all)
            EXPECT_EQ(feed({first + second}), (Messages{first, second})) << first << " + " << second;
}

TEST(BareStream, JoinsAMessageCutAtAnyByte)
{
    Messages all = kDelimited;
    all.insert(all.end(), {"User:Bob", "Message:<b>ok</b> & ;)"});
    for (const std::string& message : all) {
        // Runs from 1 to size - 1, so neither piece is empty. Some first pieces look complete: the
        // long Remain cut at 15 gives "Remain:2,3,39,3", which must still wait for the second
        // piece 1 ms later.
        for (std::size_t cut = 1; cut < message.size(); ++cut) {
            Feeder feeder;
            EXPECT_EQ(feeder.feed({message.substr(0, cut), message.substr(cut)}), Messages{message}) << cut;
            EXPECT_FALSE(feeder.receiver.holding()) << message << " cut at " << cut;
        }
    }
}

TEST(BareStream, HoldsFreeTextUntilTheWireIsQuiet)
{
    Feeder feeder;
    EXPECT_EQ(feeder.feed({"Message:<b>ok"}, false), Messages{});
    // The arrival came at 1 ms, so the text is due at 501 ms.
    ASSERT_TRUE(feeder.receiver.deliveryDue());
    EXPECT_EQ(*feeder.receiver.deliveryDue(), feeder.now + kQuiet);

    // Goes to 500 ms; feed() adds 1 ms, so the second piece arrives at 501 ms, just when the first
    // was due. It is taken before the receiver is asked, so the due time moves to 1001 ms: nothing
    // comes at 1000 ms, the joined line at 1001 ms.
    feeder.now += kQuiet - 1ms;
    EXPECT_EQ(feeder.feed({"</b> & ;)"}, false), Messages{}) << "more came: the quiet starts again";
    feeder.now += kQuiet - 1ms;
    Messages early;
    feeder.drain(early);
    EXPECT_EQ(early, Messages{});
    feeder.now += 1ms;
    Messages due;
    feeder.drain(due);
    EXPECT_EQ(due, Messages{"Message:<b>ok</b> & ;)"});
    EXPECT_FALSE(feeder.receiver.deliveryDue());
}

TEST(BareStream, JoinsFreeTextSplitOverSeveralReads)
{
    const struct {
        const char* why;
        std::vector<std::string> arrivals;
        Messages expected;
    } cases[] = {
        {"a name in three pieces", {"User:Pe", "t", "er"}, {"User:Peter"}},
        {"a colon in the second piece", {"Message:at 10", ":30: fire"}, {"Message:at 10:30: fire"}},
        {"a command in the second piece", {"Message:say ", "Shot:1,2 now"}, {"Message:say Shot:1,2 now"}},
        // Nothing tells two lines apart from one line that holds "Message:".
        {"two chat lines in quick succession", {"Message:hi", "Message:yo"}, {"Message:hiMessage:yo"}},
    };
    // Even with everything awaited, a shot with " now" behind it stays in the line, since neither
    // the end of the text nor a new message follows it.
    for (const auto& c : cases)
        EXPECT_EQ(feed(c.arrivals, kAll), c.expected) << c.why;
}

TEST(BareStream, TakesWhatTheGameWaitsForOffTheEndOfFreeText)
{
    const struct {
        const char* why;
        std::vector<std::string> arrivals;
        // Decides how the same bytes are read: "Message:ggShot:9,1" gives two messages while a
        // shot is awaited and one while only a result is.
        Expected expected;
        Messages messages;
    } cases[] = {
        {"shot on the opponent's move", {"Message:ggShot:9,1"}, {.shot = true}, {"Message:gg", "Shot:9,1"}},
        {"shot when none is due", {"Message:ggShot:9,1"}, {.result = true}, {"Message:ggShot:9,1"}},
        {"shot split after the chat", {"Message:ggShot:9,", "1"}, {.shot = true}, {"Message:gg", "Shot:9,1"}},
        {"result of our shot", {"Message:niceResult:Wound"}, {.result = true}, {"Message:nice", "Result:Wound"}},
        {"ready after a name", {"User:BobInfo:Ready"}, {.ready = true}, {"User:Bob", "Info:Ready"}},
        {"remain after our defeat",
         {"Message:ggRemain:1,2,39,3:4,5,40,2"},
         {.remain = true},
         {"Message:gg", "Remain:1,2,39,3:4,5,40,2"}},
        {"result and shot behind a chat line",
         {"Message:ggResult:MissShot:1,2"},
         {.shot = true, .result = true},
         {"Message:gg", "Result:Miss", "Shot:1,2"}},
        {"a shot between two chat lines",
         {"Message:c1Shot:7,8Message:c2"},
         {.shot = true},
         {"Message:c1", "Shot:7,8", "Message:c2"}},
        {"the last of two shots", {"Message:Shot:1,2Shot:3,4"}, {.shot = true}, {"Message:Shot:1,2", "Shot:3,4"}},
        {"a shot inside the line", {"Message:say Shot:1,2 now"}, kAll, {"Message:say Shot:1,2 now"}},
        {"a line cut right after a shot in it",
         {"Message:<b>Shot:1,2", "</b> & ;)"},
         kAll,
         {"Message:<b>Shot:1,2</b> & ;)"}},
        {"ready and something else after a line",
         {"Message:User:meInfo:ReadyInfo:Tiebreak"},
         {.ready = true},
         {"Message:User:me", "Info:Ready", "Info:Tiebreak"}},
        {"a shot with a longer number", {"Message:ggShot:1,23"}, kAll, {"Message:ggShot:1,23"}},
        {"never the whole body", {"Message:Shot:1,2"}, kAll, {"Message:Shot:1,2"}},
        {"a shot off the board", {"Message:ggShot:10,1"}, kAll, {"Message:ggShot:10,1"}},
        {"a result word of another case", {"Message:ggResult:miss"}, kAll, {"Message:ggResult:miss"}},
        {"text that fits no form", {"Chat:ggShot:1,2"}, kAll, {"Chat:ggShot:1,2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feed(c.arrivals, c.expected), c.messages) << c.why;
}

TEST(BareStream, SplitsAtOnceWhenAnotherMessageFollowsAndAtQuietWhenNone)
{
    // The "Message:" behind the shot settles that the shot is no part of the first line, so two
    // messages come without quiet. "Message:c2" is free text itself and stays held.
    Feeder settled;
    settled.expected = {.shot = true};
    EXPECT_EQ(settled.feed({"Message:c1Shot:7,8Message:c2"}, false), (Messages{"Message:c1", "Shot:7,8"}));

    Feeder atTheEnd;
    atTheEnd.expected = {.shot = true};
    EXPECT_EQ(atTheEnd.feed({"Message:ggShot:9,1"}, false), Messages{}) << "the line might go on";
    // Feeding no arrivals only moves the clock on by kQuiet.
    EXPECT_EQ(atTheEnd.feed({}), (Messages{"Message:gg", "Shot:9,1"}));
}

TEST(BareStream, HandsOnTextThatFitsNoFormWhole)
{
    const struct {
        const char* why;
        std::vector<std::string> arrivals;
        Messages expected;
    } cases[] = {
        {"no colon", {"lo"}, {"lo"}},
        {"shot without numbers", {"Shot:a,bInfo:Ready"}, {"Shot:a,bInfo:Ready"}},
        {"negative shot", {"Shot:-1,2Info:Ready"}, {"Shot:-1,2Info:Ready"}},
        {"other Info body", {"Info:ReadyOrNotInfo:Ready"}, {"Info:Ready", "OrNotInfo:Ready"}},
        {"unknown Info body", {"Info:SteadyResult:Miss"}, {"Info:SteadyResult:Miss"}},
        {"unknown Result word", {"Result:HitResult:Miss"}, {"Result:HitResult:Miss"}},
        {"held beginning that goes wrong", {"Resu", "xyzInfo:Ready"}, {"ResuxyzInfo:Ready"}},
        {"Remain with an empty entry", {"Remain:2,3,39,3:Info:Ready"}, {"Remain:2,3,39,3:Info:Ready"}},
        {"Remain with a fifth field", {"Remain:2,3,39,3,5Info:Ready"}, {"Remain:2,3,39,3,5Info:Ready"}},
        {"Remain with a negative number", {"Remain:-2,3,39,3Info:Ready"}, {"Remain:-2,3,39,3", "Info:Ready"}},
        {"shot with a long number", {"Shot:3,45Result:Miss"}, {"Shot:3,45", "Result:Miss"}},
    };
    // Nothing is awaited here, so form alone decides. Form is not validity: "Shot:3,45" is split
    // off although 45 lies off the board, while a minus sign is accepted in Remain but not in
    // Shot.
    for (const auto& c : cases)
        EXPECT_EQ(feed(c.arrivals), c.expected) << c.why;
}

TEST(BareStream, ReassemblesALongStreamCutAtRandomPoints)
{
    // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // Only messages whose end shows from their form may go into this stream; free text would
    // swallow what follows it.
    const Messages fixed = {"Status:Connected", "Status:Gotit", "Info:Ready",  "Info:Tiebreak",
                            "Result:Miss",      "Result:Wound", "Result:Dead", "Result:Kayuk"};
    Messages sent;
    std::string stream;
    for (int i = 0; i < 3000; ++i) {
        std::string message;
        switch (draw(0, 2)) {
        case 0: message = fixed[draw(0, int(fixed.size()) - 1)]; break;
        case 1: message = "Shot:" + std::to_string(draw(0, 9)) + "," + std::to_string(draw(0, 9)); break;
        default:
            message = "Remain:";
            // Counts down so that the last entry is number 1 and gets no colon. A colon at the end
            // would leave an empty entry, and the message would no longer fit its form.
            for (int entry = draw(1, 10); entry > 0; --entry)
                message += std::to_string(draw(0, 9)) + "," + std::to_string(draw(0, 9)) + "," +
                           std::to_string(draw(39, 40)) + "," + std::to_string(draw(1, 4)) + (entry > 1 ? ":" : "");
        }
        sent.push_back(message);
        stream += message;
    }

    std::vector<std::string> arrivals;
    for (std::size_t start = 0; start < stream.size();) {
        // At least one byte and at most 40, cut down to what is left, so the loop always moves on
        // and loses nothing.
        const std::size_t length = std::min<std::size_t>(stream.size() - start, draw(1, 40));
        arrivals.push_back(stream.substr(start, length));
        start += length;
    }
    Feeder feeder;
    // Arrivals are 1 ms apart, so the wire falls quiet only once, after the last piece.
    EXPECT_EQ(feeder.feed(arrivals), sent);
    EXPECT_FALSE(feeder.receiver.holding());
}

TEST(BareStream, NeverHoldsMoreThanTheCap)
{
    const struct {
        std::string beginning, repeated;
    } growing[] = {{"Shot:", "1234567890"}, {"Remain:", "1,2,39,3:"}, {"Message:", "and on "}};
    // Each kind can grow without reaching an end: a number gains digits, a list gains entries, a
    // chat line gains words.
    for (const auto& [beginning, repeated] : growing) {
        Feeder feeder;
        std::string sent;
        Messages received;
        for (int i = 0; i < 1000 && received.empty(); ++i) {
            const std::string arrival = i == 0 ? beginning : repeated;
            sent += arrival;
            received = feeder.feed({arrival}, false);
            // Checked after each arrival, so going over the cap even for one step fails.
            ASSERT_LE(feeder.receiver.heldSize(), Receiver::kMaxHeld) << beginning;
        }
        // The arrival that passes the cap releases everything sent so far as one message, without
        // quiet and with nothing cut off.
        EXPECT_EQ(received, Messages{sent}) << beginning;
        EXPECT_GT(sent.size(), Receiver::kMaxHeld) << beginning;
        EXPECT_FALSE(feeder.receiver.holding()) << beginning;
    }
}
