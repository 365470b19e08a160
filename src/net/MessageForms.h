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

// Where `text` ends with a complete, well-formed message of a kind that `expected`
// names and that begins after `from`; which kind it is, so that each kind is taken
// off once.
struct Tail {
    std::size_t start;
    Expected kind; // the one kind found
};
std::optional<Tail> expectedTail(std::string_view text, std::size_t from, const Expected& expected);

// Whether `text` begins with a command the wire knows and its colon.
enum class Opening { Command, Undecided, Other };
Opening opening(std::string_view text);

} // namespace net
