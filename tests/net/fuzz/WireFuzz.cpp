// Plays a peer that sends anything at all: the input is cut into arrivals, fed to
// the receiver, and every message that comes out is run through the decoders.
// Whatever the bytes, the checks below must hold.
//
// Input: the first byte is a cut marker; the second says what the game waits for
// (bits 0 to 3: shot, result, ready, remain) and who has announced framing (bit 4:
// we have, bit 5: the peer has). The rest is the byte stream, cut into arrivals at
// every occurrence of the marker (the markers themselves are dropped); an empty
// arrival stands for the wire falling quiet.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Framing.h"
#include "net/MessageForms.h"
#include "net/Receiver.h"
#include "net/Decode.h"
#include "net/Messages.h"

namespace {

// Aborts instead of returning an error, because libFuzzer records an abort as a crash and keeps
// the input that caused it. Unlike assert, it still checks in a build with NDEBUG.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a::b" gives "a", "" and "b", and an
// empty text gives one empty piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> splitAll(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

bool allDigits(std::string_view text)
{
    // all_of is true for an empty range, so without the first test a lone "-" would pass as a
    // number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number rule written out another way, to check parseInt16 against.
std::optional<long> referenceNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    std::string_view digits = negative ? text.substr(1) : text;
    if (!allDigits(digits))
        return std::nullopt;
    // Leading zeros go first, so that the length test counts only digits that matter: "00042"
    // becomes "42". For "000" the search finds nothing, min turns npos into the size, and the
    // empty rest reads as 0.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // Five digits reach 99999 at most, which fits a long of any platform, so the sum below can't
    // overflow however long the input is.
    if (digits.size() > 5)
        return std::nullopt;
    long value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    // The sign is applied before the range test because the range is lopsided: "-32768" is a
    // number, "32768" is not.
    value = negative ? -value : value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

void checkNumber(std::string_view text)
{
    const auto parsed = net::parseInt16(text);
    const auto expected = referenceNumber(text);
    // The comparison of has_value comes first, so once parsed holds a number, expected does too
    // and both may be dereferenced.
    require(parsed.has_value() == expected.has_value() && (!parsed || *parsed == *expected),
            "parseInt16 reads numbers as the rule says");
}

std::string asMessage(std::string_view command, std::string_view body)
{
    return std::string(command) + ":" + std::string(body);
}

// Checks only the bodies parseShot accepts; a refusal is not questioned.
void checkShot(std::string_view body)
{
    const auto cell = net::parseShot(body);
    if (!cell)
        return;
    require(cell->x >= 0 && cell->x <= 9 && cell->y >= 0 && cell->y <= 9, "a shot lies on the board");
    const std::size_t comma = body.find(',');
    require(comma != std::string_view::npos, "a shot has a comma");
    // An empty optional never equals a coordinate, so a part that is no number fails here. The
    // second part runs to the end of the body: for "3,7,1" it is "7,1", so parseShot must refuse
    // that body.
    require(referenceNumber(body.substr(0, comma)) == cell->x && referenceNumber(body.substr(comma + 1)) == cell->y,
            "a shot's coordinates are the numbers around its first comma");
}

// Works out independently how many leading entries are good, and holds parseRemain to that. For
// "1,2,0,3:5,5" one entry is good and the list must be malformed. An empty body splits into one
// empty entry, so it must give no entries and be malformed too.
void checkRemain(std::string_view body)
{
    const net::RemainList list = net::parseRemain(body);
    const std::vector<std::string_view> entries = splitAll(body, ':');
    std::size_t good = 0;
    for (; good < entries.size(); ++good) {
        const std::vector<std::string_view> fields = splitAll(entries[good], ',');
        // The size is tested first, so begin() + 4 stays inside the vector. Fields after the
        // fourth don't make an entry bad.
        if (fields.size() < 4 || !std::all_of(fields.begin(), fields.begin() + 4,
                                               [](std::string_view f) { return referenceNumber(f).has_value(); }))
            break;
        // The list may be shorter than expected; then the count check after the loop reports it,
        // rather than this line reading past its end.
        if (good < list.entries.size()) {
            const net::RemainEntry& e = list.entries[good];
            require(e.headX == referenceNumber(fields[0]) && e.headY == referenceNumber(fields[1]) &&
                        e.direction == referenceNumber(fields[2]) && e.length == referenceNumber(fields[3]),
                    "a Remain entry holds its first four fields in order");
        }
    }
    require(list.entries.size() == good, "Remain keeps exactly the entries before the first bad one");
    require(list.malformed == (good < entries.size()), "Remain is malformed exactly when an entry is bad");
}

void checkDecoders(std::string_view message)
{
    const auto split = net::splitCommand(message);
    if (!split) {
        require(message.find(':') == std::string_view::npos, "only a message without a colon has no command");
        return;
    }
    require(split->command.find(':') == std::string_view::npos, "the command ends at the first colon");
    require(asMessage(split->command, split->body) == message, "command and body make up the message");

    // Every decoder gets the body whatever the command says, so each sees far more odd input than
    // its own messages would bring.
    checkNumber(split->command);
    checkNumber(split->body);
    for (std::string_view field : splitAll(split->body, ','))
        checkNumber(field);
    checkShot(split->body);
    checkRemain(split->body);
    // Writing the outcome back must give the same text, so a result word with different case or
    // extra characters can't be accepted.
    if (const auto outcome = net::parseResult(split->body))
        require(net::resultText(*outcome) == asMessage(net::kCommandResult, split->body), "a result word is exact");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace std::chrono_literals;
    if (size < 2)
        return 0;
    const char marker = static_cast<char>(data[0]);
    const std::uint8_t flags = data[1];
    const net::Expected expected{.shot = (flags & 1) != 0,
                                 .result = (flags & 2) != 0,
                                 .ready = (flags & 4) != 0,
                                 .remain = (flags & 8) != 0};
    // Only while neither side has announced framing are the messages compared byte for byte with
    // what was fed.
    const bool bare = (flags & 0x30) == 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);

    constexpr auto kQuiet = 500ms;
    net::Receiver receiver(kQuiet);
    if (flags & 0x10)
        receiver.weAnnounced();
    if (flags & 0x20)
        receiver.peerAnnounced();
    net::Receiver::Clock now{0};
    // Bare text is accounted for with these two: the first passedOn bytes of fed have been handed
    // out, and the rest must still be held by the receiver.
    std::string fed;
    std::size_t passedOn = 0;
    for (std::string_view arrival : splitAll(input, marker)) {
        // An empty arrival moves the clock by exactly the receiver's own quiet time; any other
        // moves it by 1 ms.
        now += arrival.empty() ? kQuiet : 1ms;
        fed.append(arrival);
        receiver.take(arrival, now);
        // Drains the receiver before the checks below, which are about what remains when no
        // further message is ready at this time.
        while (auto message = receiver.next(expected, now)) {
            require(!message->empty(), "no message is empty");
            checkDecoders(*message);
            if (receiver.framed())
                require(message->find(net::kEndOfMessage) == std::string::npos, "a framed message holds no mark");
            if (!bare)
                continue;
            for (const std::string& fixed : net::fixedMessages())
                require(!message->starts_with(fixed) || *message == fixed, "a fixed text is always split off");
            // Earlier rounds keep passedOn within fed, so compare can't throw. A message longer
            // than the bytes left compares unequal and fails.
            require(fed.compare(passedOn, message->size(), *message) == 0, "messages are the bytes fed, in order");
            passedOn += message->size();
        }
        require(receiver.heldSize() <= net::Receiver::kMaxHeld, "what is held stays under the cap");
        if (bare) {
            require(passedOn + receiver.heldSize() == fed.size(), "every byte fed is passed on once or still held");
            // Free text must have gone out once the wire is quiet, so whatever stays behind has to
            // read as an unfinished fixed form.
            if (arrival.empty() && receiver.holding())
                require(net::readFront(fed.substr(passedOn)).kind == net::Front::Kind::Beginning,
                        "after quiet only the beginning of a fixed form is held");
        }
        require(receiver.deliveryDue().has_value() == false || receiver.holding(), "a delivery is due only for held text");
    }
    return 0;
}
