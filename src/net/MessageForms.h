#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "net/Expected.h"

namespace net {

// The forms of the messages, read off the text a peer sends. The standard wire has
// no delimiter, so where a message ends has to be read from its form.

// How the text at the front of the unread data stands against the forms.
struct Front {
    enum class Kind {
        Whole,     // a message of fixed form, `length` bytes long
        Beginning, // only the beginning of one so far: wait for the rest
        FreeText,  // "User:" or "Message:" with a body, which begins at `length`
        Unformed,  // fits no form
    };
    Kind kind = Kind::Unformed;
    std::size_t length = 0;
    // A whole "Remain" list that ends where the text ends: more entries may follow.
    bool mayGoOn = false;
};
Front readFront(std::string_view text);

// The first message that the game waits for now (`expected`) inside the free text
// `text`, whose body begins at `bodyStart`: a complete, well-formed message of an
// expected kind, after at least one byte of the body. It is settled when a message
// of known form follows it; one that ends the text, or is followed by the mere
// beginning of a message, may yet turn out to be part of the free text.
struct Split {
    std::size_t start;
    bool settled;
};
std::optional<Split> expectedSplit(std::string_view text, std::size_t bodyStart, const Expected& expected);

} // namespace net
