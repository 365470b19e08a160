/*
 * Checks the functions that turn the text of one complete message into values. A message is first
 * split into command and body, and the body then goes to the reader for its form; the tests call
 * each step directly and share no state. A shot or result is accepted whole or not at all, whereas
 * a Remain list keeps its good beginning and carries a flag. Numbers have to fit sixteen bits, and
 * only shots are also held to the board.
 */
#include <gtest/gtest.h>

#include "model/ModelPrinters.h"
#include "net/Decode.h"

using model::Cell;

TEST(SplitCommand, SeparatesOnlyAtTheFirstColon)
{
    const struct {
        std::string_view message, command, body;
    } cases[] = {
        {"User:Bob", "User", "Bob"},
        {"User:Sir: Bob", "User", "Sir: Bob"},
        {"Message:a:b::c", "Message", "a:b::c"},
        {"Remain:2,3,39,3:7,9,39,1", "Remain", "2,3,39,3:7,9,39,1"},
        {"Info:", "Info", ""},
        {":Ready", "", "Ready"},
    };
    for (const auto& c : cases) {
        const auto split = net::splitCommand(c.message);
        // An empty command or body still counts as a split. The assertion must come before the
        // result is dereferenced, which is not allowed when it is empty.
        ASSERT_TRUE(split) << c.message;
        EXPECT_EQ(split->command, c.command) << c.message;
        EXPECT_EQ(split->body, c.body) << c.message;
    }
}

TEST(SplitCommand, FindsNoCommandWithoutAColon)
{
    for (std::string_view message : {"", "lo", "Info;Ready"})
        EXPECT_FALSE(net::splitCommand(message)) << message;
}

TEST(ParseInt16, ReadsSignedDecimalNumbersThatFitSixteenBits)
{
    const struct {
        std::string_view text;
        std::int16_t value;
    } numbers[] = {
        {"0", 0}, {"9", 9}, {"39", 39}, {"-1", -1}, {"-0", 0},
        {"32767", 32767}, {"-32768", -32768},
        {"007", 7}, {"-0040", -40}, // leading zeros are still a number
    };
    // The result is optional, and an empty one equals no number, so a failed parse fails here too.
    for (const auto& n : numbers)
        EXPECT_EQ(net::parseInt16(n.text), n.value) << n.text;
}

TEST(ParseInt16, RejectsEverythingElse)
{
    // 40000 would fit sixteen bits without a sign, and the twenty nines exceed even 64 bits;
    // neither may wrap round to a number.
    for (std::string_view text : {"", "-", "--1", "32768", "-32769", "40000", "99999999999999999999",
                                  "1a", "a1", " 1", "1 ", "+1", "1.0", "1,2", "0x10"})
        EXPECT_FALSE(net::parseInt16(text)) << '"' << text << '"';
}

TEST(ParseShot, ReadsTwoCoordinatesOnTheBoard)
{
    const struct {
        std::string_view body;
        Cell cell;
    } shots[] = {
        {"3,4", {3, 4}}, {"0,0", {0, 0}}, {"9,9", {9, 9}}, {"0,9", {0, 9}}, {"03,04", {3, 4}},
    };
    for (const auto& s : shots)
        EXPECT_EQ(net::parseShot(s.body), s.cell) << s.body;
}

TEST(ParseShot, RejectsOffBoardAndMalformedBodies)
{
    // "10,1" has good numbers but leaves the board, which runs from 0 to 9; "32768,1" already
    // fails as a number.
    for (std::string_view body : {"10,1", "1,10", "-1,2", "2,-1", "a,1", "1,a", "1", "12", "",
                                  ",", "1,", ",1", "1,2,3", " 1,2", "1, 2", "1;2", "32768,1"})
        EXPECT_FALSE(net::parseShot(body)) << '"' << body << '"';
}

TEST(ParseResult, KnowsExactlyTheFourWords)
{
    EXPECT_EQ(net::parseResult("Miss"), model::ShotOutcome::Miss);
    EXPECT_EQ(net::parseResult("Wound"), model::ShotOutcome::Wound);
    EXPECT_EQ(net::parseResult("Dead"), model::ShotOutcome::Dead);
    EXPECT_EQ(net::parseResult("Kayuk"), model::ShotOutcome::FleetSunk);
    // "Dea" and "MissX" show that neither a beginning nor a longer word is enough.
    for (std::string_view body : {"", "miss", "Miss ", "MissX", "Dea"})
        EXPECT_FALSE(net::parseResult(body)) << '"' << body << '"';
}

namespace {

// Puts entries, their order and the flag into one string, so a single comparison covers them all.
// An empty list with the flag gives " malformed", with its leading blank.
std::string describe(const net::RemainList& list)
{
    std::string text;
    for (const net::RemainEntry& e : list.entries)
        text += "[" + std::to_string(e.headX) + " " + std::to_string(e.headY) + " " +
                std::to_string(e.direction) + " " + std::to_string(e.length) + "]";
    return text + (list.malformed ? " malformed" : "");
}

} // namespace

TEST(ParseRemain, KeepsTheEntriesBeforeTheFirstBadOne)
{
    const struct {
        std::string_view body, expected;
    } cases[] = {
        {"7,9,39,1", "[7 9 39 1]"},
        {"2,3,39,3:7,9,39,1", "[2 3 39 3][7 9 39 1]"},
        {"0,0,40,4:2,3,39,3:9,6,40,2:7,9,39,1", "[0 0 40 4][2 3 39 3][9 6 40 2][7 9 39 1]"},
        {"-1,12,41,300", "[-1 12 41 300]"},                // numbers as sent: checking them is the drawer's job
        {"2,3,39,3,5", "[2 3 39 3]"},                      // a fifth field is not read
        {"2,3,39,3,x:7,9,39,1", "[2 3 39 3][7 9 39 1]"},
        {"2,3,39,3:", "[2 3 39 3] malformed"},             // trailing colon: an empty last entry
        {"2,3,39,3:7,9,39", "[2 3 39 3] malformed"},       // short entry
        {"2,3,39,3:7,x,39,1:1,1,39,1", "[2 3 39 3] malformed"}, // stops there: later entries dropped
        {"2,3,39,3::7,9,39,1", "[2 3 39 3] malformed"},
        {"2,3,39,40000", " malformed"},
        {"2,3,39, 3", " malformed"},
        {"", " malformed"},
    };
    // Entries and flag can both be set, so a caller has to look at both. A fifth field does not
    // set the flag.
    for (const auto& c : cases)
        EXPECT_EQ(describe(net::parseRemain(c.body)), c.expected) << c.body;
}
