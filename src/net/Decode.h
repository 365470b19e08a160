#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Grid.h"
#include "model/Shot.h"

namespace net {

// One received message split at its first colon; the body may hold further colons.
// The views point into the message. std::nullopt when there is no colon.
struct Command {
    std::string_view command;
    std::string_view body;
};
std::optional<Command> splitCommand(std::string_view message);

// A decimal number that fits a 16-bit signed integer: an optional leading '-' and
// digits, nothing else (no spaces, no '+'). Leading zeros are allowed: "007" is 7.
std::optional<std::int16_t> parseInt16(std::string_view text);

// The body of "Shot": x up to the first ',', y after it, both numbers from 0 to 9.
std::optional<model::Cell> parseShot(std::string_view body);

// The body of "Result": one of the four words, exactly; anything else is ignored.
std::optional<model::ShotOutcome> parseResult(std::string_view body);

// The body of "Remain": entries split at every ':', each split at ',' into headX,
// headY, direction and length as sent, unchecked beyond being 16-bit numbers.
// Fields after the fourth are not read. Reading stops at the first entry with fewer
// than four fields or a field that is not a number: the entries before it are kept
// and `malformed` is set.
struct RemainEntry {
    std::int16_t headX, headY, direction, length;
};
struct RemainList {
    std::vector<RemainEntry> entries;
    bool malformed = false;
};
RemainList parseRemain(std::string_view body);

} // namespace net
