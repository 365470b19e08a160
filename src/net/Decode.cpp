/*
 * Turns received text into typed values; text that does not fit gives std::nullopt or, in a list
 * of entries, the malformed mark. splitCommand() separates the command from its body, and
 * parseShot(), parseResult() and parseRemain() each read one kind of body. Splitting goes through
 * splitAt() and numbers through parseInt16(), which accepts only a whole field. The halves are
 * views, so the message must outlive them.
 */
#include "net/Decode.h"

#include <array>
#include <charconv>

#include "net/Messages.h"

namespace net {
namespace {

// The text before the first `separator` and, if there is one, the text after it.
struct Halves {
    std::string_view first;
    // Present but empty when the separator is the last character: "5," gives "5" and "", and the
    // empty half then fails as a number.
    std::optional<std::string_view> rest;
};

Halves splitAt(std::string_view text, char separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<RemainEntry> parseRemainEntry(std::string_view entry)
{
    std::array<std::int16_t, 4> fields{};
    std::optional<std::string_view> unread = entry;
    for (std::int16_t& field : fields) {
        if (!unread)
            return std::nullopt;
        const Halves halves = splitAt(*unread, ',');
        const auto number = parseInt16(halves.first);
        if (!number)
            return std::nullopt;
        field = *number;
        unread = halves.rest;
    }
    return RemainEntry{fields[0], fields[1], fields[2], fields[3]};
}

} // namespace

std::optional<Command> splitCommand(std::string_view message)
{
    const Halves halves = splitAt(message, ':');
    if (!halves.rest)
        return std::nullopt;
    return Command{halves.first, *halves.rest};
}

std::optional<std::int16_t> parseInt16(std::string_view text)
{
    std::int16_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports 40000 as out of range and stops at the 'a' of "12a", short of the end;
    // both are refused.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<model::Cell> parseShot(std::string_view body)
{
    const Halves halves = splitAt(body, ',');
    if (!halves.rest)
        return std::nullopt;
    const auto x = parseInt16(halves.first);
    const auto y = parseInt16(*halves.rest);
    if (!x || !y || !model::onBoard(*x, *y))
        return std::nullopt;
    return model::Cell{*x, *y};
}

std::optional<model::ShotOutcome> parseResult(std::string_view body)
{
    using model::ShotOutcome;
    for (ShotOutcome outcome : {ShotOutcome::Miss, ShotOutcome::Wound, ShotOutcome::Dead, ShotOutcome::FleetSunk})
        if (body == resultWord(outcome))
            return outcome;
    return std::nullopt;
}

RemainList parseRemain(std::string_view body)
{
    RemainList list;
    std::optional<std::string_view> unread = body;
    // Runs at least once, so an empty body is malformed; a trailing ':' leaves an empty last
    // entry, which is malformed too.
    while (unread) {
        const Halves halves = splitAt(*unread, ':');
        const auto entry = parseRemainEntry(halves.first);
        if (!entry) {
            list.malformed = true;
            break;
        }
        list.entries.push_back(*entry);
        unread = halves.rest;
    }
    return list;
}

} // namespace net
