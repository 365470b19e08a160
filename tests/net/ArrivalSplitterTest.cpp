/*
 * Checks how ArrivalSplitter turns arriving pieces of text back into messages when the pieces do
 * not line up with them. take returns the messages that are complete and holds an unfinished
 * beginning for the next call, so arrivals must be fed in order to the same splitter. Messages
 * with a recognisable end are split from what follows, while free text and unknown commands run to
 * the end of their arrival. The tests cover cuts inside messages, malformed text, a long random
 * stream and the limit on held text.
 */
#include <gtest/gtest.h>

#include <random>

#include "net/ArrivalSplitter.h"

using net::ArrivalSplitter;
using Messages = std::vector<std::string>;

namespace {

// Gathers the messages of successive takes into one list. The splitter belongs to the caller, who
// can ask afterwards whether it still holds text.
Messages feed(ArrivalSplitter& splitter, const std::vector<std::string>& arrivals)
{
    Messages messages;
    for (const std::string& arrival : arrivals)
        for (std::string& message : splitter.take(arrival))
            messages.push_back(std::move(message));
    return messages;
}

// The splitter is gone on return, so text it still held is simply absent from the result.
Messages feed(const std::vector<std::string>& arrivals)
{
    ArrivalSplitter splitter;
    return feed(splitter, arrivals);
}

// Messages whose end the splitter can see, and what may follow them.
const Messages kDelimited = {
    "Status:Connected", "Status:Gotit", "Info:Ready",      "Info:Tiebreak",
    "Result:Miss",      "Result:Wound", "Result:Dead",     "Result:Kayuk",
    "Shot:3,4",         "Shot:0,9",     "Remain:7,9,39,1", "Remain:2,3,39,3:9,6,40,2:7,9,39,1",
};
const Messages kRunToArrivalEnd = {"User:Bob", "Message:hi: where, exactly?", "Chat:unknown", "lo"};

Messages allKinds()
{
    Messages all = kDelimited;
    all.insert(all.end(), kRunToArrivalEnd.begin(), kRunToArrivalEnd.end());
    return all;
}

} // namespace

TEST(ArrivalSplitter, SplitsADelimitedMessageFromWhateverFollowsIt)
{
    for (const std::string& first : kDelimited)
        for (const std::string& second : allKinds())
            EXPECT_EQ(feed({first + second}), (Messages{first, second})) << first << " + " << second;
}

TEST(ArrivalSplitter, LetsFreeTextAndUnknownCommandsRunToTheEndOfTheArrival)
{
    // The known command at the end must be swallowed, since free text may itself contain something
    // that looks like a command.
    for (const std::string& first : kRunToArrivalEnd)
        EXPECT_EQ(feed({first + "Info:Ready"}), (Messages{first + "Info:Ready"})) << first;
}

TEST(ArrivalSplitter, JoinsADelimitedMessageCutAtAnyByte)
{
    for (const std::string& message : kDelimited) {
        for (std::size_t cut = 1; cut < message.size(); ++cut) {
            const std::string head = message.substr(0, cut), tail = message.substr(cut);
            // Only a ':' after a whole entry tells that a Remain list goes on; cut
            // just before it, the entries so far already make a message.
            const bool remainCutAtEntryEnd = head.starts_with("Remain:") && head.back() != ':' && tail.starts_with(':');
            // Cutting the three-entry list after "Remain:2,3,39,3" gives that message and a second
            // one starting with ':'. Cutting one byte later leaves the ':' in the head, so the
            // list is held and joined.
            const Messages expected = remainCutAtEntryEnd ? Messages{head, tail} : Messages{message};
            ArrivalSplitter splitter;
            EXPECT_EQ(feed(splitter, {head, tail}), expected) << head << " | " << tail;
            EXPECT_FALSE(splitter.holding()) << head << " | " << tail;
        }
    }
}

TEST(ArrivalSplitter, HoldsFreeTextOnlyUntilItsBodyBegins)
{
    const std::string message = "User:Bob";
    const std::size_t bodyStart = message.find(':') + 1;
    for (std::size_t cut = 1; cut < message.size(); ++cut) {
        const std::string head = message.substr(0, cut), tail = message.substr(cut);
        // bodyStart is 5 here: cuts 1 to 5 are joined again, while a cut at 6 gives "User:B" and
        // "ob" as separate messages.
        const Messages expected = cut <= bodyStart ? Messages{message} : Messages{head, tail};
        EXPECT_EQ(feed({head, tail}), expected) << head << " | " << tail;
    }
}

TEST(ArrivalSplitter, HandsOnTextThatFitsNoFormWhole)
{
    // A message ends where its form ends, so "Info:Ready" is split off even before "OrNot", and
    // "Shot:3,45" keeps both digits. Text that fits no form goes out unsplit. A minus sign is
    // accepted in a Remain entry but not in a shot.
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
    for (const auto& c : cases)
        EXPECT_EQ(feed(c.arrivals), c.expected) << c.why;
}

TEST(ArrivalSplitter, HoldsTheBeginningOfAMessageAcrossSeveralArrivals)
{
    ArrivalSplitter splitter;
    // "Re" could begin either Result or Remain, so it is held.
    EXPECT_EQ(splitter.take("Result:MissRe"), Messages{"Result:Miss"});
    EXPECT_TRUE(splitter.holding());
    EXPECT_EQ(splitter.take("ma"), Messages{});
    EXPECT_EQ(splitter.take(""), Messages{});
    EXPECT_EQ(splitter.take("in:2,3,39,3:7,"), Messages{});
    // The letter M cannot continue the list, which therefore ends at 1, and "Mess" is held as a
    // new beginning.
    EXPECT_EQ(splitter.take("9,39,1Mess"), Messages{"Remain:2,3,39,3:7,9,39,1"});
    EXPECT_EQ(splitter.take("age:"), Messages{});
    EXPECT_EQ(splitter.take("hi"), Messages{"Message:hi"});
    EXPECT_FALSE(splitter.holding());
}

TEST(ArrivalSplitter, ReassemblesALongStreamCutAtRandomPoints)
{
    // The fixed seed lets a failure be repeated with the same standard library.
    std::mt19937 random(20240611);
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // Free text is left out of the stream because it would swallow the rest of its arrival.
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
            for (int entry = draw(1, 10); entry > 0; --entry)
                message += std::to_string(draw(0, 9)) + "," + std::to_string(draw(0, 9)) + "," +
                           std::to_string(draw(39, 40)) + "," + std::to_string(draw(1, 4)) + (entry > 1 ? ":" : "");
        }
        sent.push_back(message);
        stream += message;
    }

    ArrivalSplitter splitter;
    Messages received;
    std::size_t start = 0;
    while (start < stream.size()) {
        std::size_t cut = std::min(stream.size(), start + draw(1, 40));
        // In this stream a digit stands before a ':' just between Remain entries. Since cut is
        // below stream.size() here, moving it on by one stays in range.
        if (cut < stream.size() && stream[cut] == ':' && stream[cut - 1] >= '0' && stream[cut - 1] <= '9')
            ++cut; // a Remain list cut at an entry's end would be read as ending there
        for (std::string& message : splitter.take(std::string_view(stream).substr(start, cut - start)))
            received.push_back(std::move(message));
        start = cut;
    }
    EXPECT_EQ(received, sent);
    EXPECT_FALSE(splitter.holding());
}

TEST(ArrivalSplitter, NeverHoldsMoreThanTheCap)
{
    const struct {
        // Neither text reaches an end: the shot's first number never meets its comma, and each
        // Remain entry closes with a ':' that promises another.
        std::string beginning, repeated;
    } growing[] = {{"Shot:", "1234567890"}, {"Remain:", "1,2,39,3:"}};
    for (const auto& [beginning, repeated] : growing) {
        ArrivalSplitter splitter;
        std::string sent;
        Messages received;
        // Stops at the first take that returns something. The limit applies to text kept between
        // calls, so the message finally handed on is longer than kMaxHeld, and nothing of it may
        // be lost.
        for (int i = 0; i < 1000 && received.empty(); ++i) {
            const std::string arrival = i == 0 ? beginning : repeated;
            sent += arrival;
            received = splitter.take(arrival);
            ASSERT_LE(splitter.heldSize(), ArrivalSplitter::kMaxHeld) << beginning;
        }
        EXPECT_EQ(received, Messages{sent}) << beginning;
        EXPECT_GT(sent.size(), ArrivalSplitter::kMaxHeld) << beginning;
        EXPECT_FALSE(splitter.holding()) << beginning;
    }
}
