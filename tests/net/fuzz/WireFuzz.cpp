// Plays a peer that sends anything at all: the input is cut into arrivals, fed to
// the receiver's splitter, and every message that comes out is run through the
// decoders. Whatever the bytes, the checks below must hold.
//
// Input: the first byte is a cut marker; the rest is the byte stream, cut into
// arrivals at every occurrence of the marker (the markers themselves are dropped).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ArrivalSplitter.h"
#include "net/Decode.h"
#include "net/Messages.h"

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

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
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number rule written out another way, to check parseInt16 against.
std::optional<long> referenceNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    std::string_view digits = negative ? text.substr(1) : text;
    if (!allDigits(digits))
        return std::nullopt;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 5)
        return std::nullopt;
    long value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    value = negative ? -value : value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

void checkNumber(std::string_view text)
{
    const auto parsed = net::parseInt16(text);
    const auto expected = referenceNumber(text);
    require(parsed.has_value() == expected.has_value() && (!parsed || *parsed == *expected),
            "parseInt16 reads numbers as the rule says");
}

std::string asMessage(std::string_view command, std::string_view body)
{
    return std::string(command) + ":" + std::string(body);
}

void checkShot(std::string_view body)
{
    const auto cell = net::parseShot(body);
    if (!cell)
        return;
    require(cell->x >= 0 && cell->x <= 9 && cell->y >= 0 && cell->y <= 9, "a shot lies on the board");
    const std::size_t comma = body.find(',');
    require(comma != std::string_view::npos, "a shot has a comma");
    require(referenceNumber(body.substr(0, comma)) == cell->x && referenceNumber(body.substr(comma + 1)) == cell->y,
            "a shot's coordinates are the numbers around its first comma");
}

void checkRemain(std::string_view body)
{
    const net::RemainList list = net::parseRemain(body);
    const std::vector<std::string_view> entries = splitAll(body, ':');
    std::size_t good = 0;
    for (; good < entries.size(); ++good) {
        const std::vector<std::string_view> fields = splitAll(entries[good], ',');
        if (fields.size() < 4 || !std::all_of(fields.begin(), fields.begin() + 4,
                                               [](std::string_view f) { return referenceNumber(f).has_value(); }))
            break;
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

    checkNumber(split->command);
    checkNumber(split->body);
    for (std::string_view field : splitAll(split->body, ','))
        checkNumber(field);
    checkShot(split->body);
    checkRemain(split->body);
    if (const auto outcome = net::parseResult(split->body))
        require(net::resultText(*outcome) == asMessage(net::kCommandResult, split->body), "a result word is exact");
}

// One whole message of a form whose end the splitter can see.
bool isDelimited(std::string_view message)
{
    const auto& fixed = net::fixedMessages();
    if (std::find(fixed.begin(), fixed.end(), message) != fixed.end())
        return true;
    const auto split = net::splitCommand(message);
    if (!split)
        return false;
    if (split->command == net::kCommandShot) {
        const auto xy = splitAll(split->body, ',');
        return xy.size() == 2 && allDigits(xy[0]) && allDigits(xy[1]);
    }
    if (split->command != net::kCommandRemain)
        return false;
    for (std::string_view entry : splitAll(split->body, ':')) {
        const auto fields = splitAll(entry, ',');
        const auto isNumber = [](std::string_view f) { return allDigits(f.starts_with('-') ? f.substr(1) : f); };
        if (fields.size() != 4 || !std::all_of(fields.begin(), fields.end(), isNumber))
            return false;
    }
    return true;
}

// Text after a Shot or Remain that the splitter ended there could not have continued it.
void checkWhatFollows(std::string_view message, std::string_view next)
{
    const char c = next.front();
    const bool digit = c >= '0' && c <= '9';
    if (message.starts_with("Shot:"))
        require(!digit, "a shot split off is not followed by a digit");
    if (message.starts_with("Remain:"))
        require(!digit && c != ':' && c != ',', "a Remain split off is not followed by more of it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char marker = static_cast<char>(data[0]);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    net::ArrivalSplitter splitter;
    std::string fed;
    std::size_t passedOn = 0;
    for (std::string_view arrival : splitAll(input, marker)) {
        fed.append(arrival);
        const std::vector<std::string> messages = splitter.take(arrival);

        require(splitter.heldSize() <= net::ArrivalSplitter::kMaxHeld, "what is held stays under the cap");
        require(splitter.holding() == (splitter.heldSize() > 0), "holding means bytes are held");
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const std::string& message = messages[i];
            require(!message.empty(), "no message is empty");
            // Only the last message of an arrival may end where the arrival ends.
            const bool endsInside = i + 1 < messages.size() || splitter.holding();
            if (endsInside)
                require(isDelimited(message), "a message cut inside an arrival has a form that shows its end");
            if (i + 1 < messages.size())
                checkWhatFollows(message, messages[i + 1]);
            for (const std::string& fixed : net::fixedMessages())
                require(!message.starts_with(fixed) || message == fixed, "a fixed text is always split off");
            checkDecoders(message);
            require(fed.compare(passedOn, message.size(), message) == 0, "messages are the bytes fed, in order");
            passedOn += message.size();
        }
        require(passedOn + splitter.heldSize() == fed.size(), "every byte fed is passed on once or still held");
    }
    return 0;
}
