/*
 * Writes the texts that go over the wire and reads back the ones whose body carries data. Builders
 * join a command, a colon and a body, or append to a fixed prefix, and check nothing they are
 * given. Parsers take a text only as a whole and answer nullopt for anything else. Writing and
 * reading use the same constants from the header, so a change there moves both together.
 */
#include "net/Messages.h"

namespace net {
namespace {

std::string messageText(std::string_view command, std::string_view body)
{
    std::string text;
    text.reserve(command.size() + 1 + body.size());
    text.append(command).append(1, ':').append(body);
    return text;
}

std::string remainEntry(const model::Ship& ship)
{
    return std::to_string(ship.headX) + ',' + std::to_string(ship.headY) + ',' +
           std::to_string(ship.direction) + ',' + std::to_string(ship.length);
}

} // namespace

std::string userText(std::string_view name)
{
    return messageText(kCommandUser, name);
}

std::string chatText(std::string_view line)
{
    return messageText(kCommandMessage, line);
}

std::string shotText(int x, int y)
{
    return messageText(kCommandShot, std::to_string(x) + ',' + std::to_string(y));
}

std::string_view resultWord(model::ShotOutcome outcome)
{
    switch (outcome) {
    case model::ShotOutcome::Miss: return "Miss";
    case model::ShotOutcome::Wound: return "Wound";
    case model::ShotOutcome::Dead: return "Dead";
    case model::ShotOutcome::FleetSunk: return "Kayuk";
    }
    // Reached only by a value outside the four outcomes; the Result message then has an empty
    // body.
    return {};
}

std::string resultText(model::ShotOutcome outcome)
{
    return messageText(kCommandResult, resultWord(outcome));
}

std::string remainText(const model::Fleet& fleet)
{
    std::string body;
    // Slots count from 1. Two ships afloat at 3,4,0,2 and 7,1,1,3 give "Remain:3,4,0,2:7,1,1,3";
    // with none afloat the text is "Remain:" alone.
    for (int n = 1; n <= model::Fleet::kSlots; ++n) {
        const model::Ship* ship = fleet.slot(n);
        if (ship == nullptr || ship->isDead())
            continue;
        if (!body.empty())
            body += ':';
        body += remainEntry(*ship);
    }
    return messageText(kCommandRemain, body);
}

namespace {

// Uppercase digits are refused, so a token has a single spelling and can be compared byte for
// byte.
bool isToken(std::string_view text)
{
    return text.size() == kTokenDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A count of messages: 1 to 19 digits, so that it fits 64 bits.
std::optional<std::uint64_t> parseCount(std::string_view count)
{
    // stoull throws on empty or overflowing input and would itself accept leading blanks, a sign
    // or trailing letters, so all of that is ruled out first. Leading zeros pass: "007" reads as
    // 7.
    if (count.empty() || count.size() > 19 || count.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoull(std::string(count));
}

} // namespace

std::string tokenText(std::string_view token)
{
    return std::string(kInfoTokenPrefix).append(token);
}

std::string resumeText(std::string_view token, std::uint64_t received)
{
    return std::string(kInfoResumePrefix).append(token).append(1, ',').append(std::to_string(received));
}

std::optional<ResumeRequest> parseResume(std::string_view message)
{
    if (!message.starts_with(kInfoResumePrefix))
        return std::nullopt;
    const std::string_view body = message.substr(kInfoResumePrefix.size());
    // The first comma divides token from count; a second one would land in the count and fail its
    // digit check.
    const std::size_t comma = body.find(',');
    if (comma == std::string_view::npos || !isToken(body.substr(0, comma)))
        return std::nullopt;
    const auto count = parseCount(body.substr(comma + 1));
    if (!count)
        return std::nullopt;
    return ResumeRequest{std::string(body.substr(0, comma)), *count};
}

std::string ackText(std::uint64_t received)
{
    return std::string(kInfoAckPrefix).append(std::to_string(received));
}

std::optional<std::uint64_t> parseAck(std::string_view message)
{
    if (!message.starts_with(kInfoAckPrefix))
        return std::nullopt;
    return parseCount(message.substr(kInfoAckPrefix.size()));
}

std::optional<std::string> parseToken(std::string_view message)
{
    if (!message.starts_with(kInfoTokenPrefix) || !isToken(message.substr(kInfoTokenPrefix.size())))
        return std::nullopt;
    return std::string(message.substr(kInfoTokenPrefix.size()));
}

const std::vector<std::string>& fixedMessages()
{
    using model::ShotOutcome;
    // Built once, on the first call. No entry begins with another, so readFront, which takes the
    // first that fits, answers the same in any order. A longer text placed after its own beginning
    // would be cut short.
    static const std::vector<std::string> texts = {
        std::string(kStatusConnected),  std::string(kStatusGotit),
        std::string(kInfoReady),        std::string(kInfoTiebreak),
        std::string(kInfoFrames),
        resultText(ShotOutcome::Miss),  resultText(ShotOutcome::Wound),
        resultText(ShotOutcome::Dead),  resultText(ShotOutcome::FleetSunk),
    };
    return texts;
}

} // namespace net
