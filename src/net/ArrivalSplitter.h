#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The receiver's framing. The wire has no delimiter, and TCP may join two sends in
// one arrival or split one send over two, so an arrival is not a message. The
// splitter keeps the wire as it is and finds the messages by their form:
//  - a message of fixed form (the "Status", "Info" and "Result" texts, "Shot:" digits
//    "," digits) that is joined to what follows is split off;
//  - a "Remain" message is read by its grammar (entries n,n,n,n separated by ':')
//    and ends after its last entry;
//  - text that is only the beginning of such a message, or of "User:"/"Message:"
//    with no body yet, is held back until the rest arrives;
//  - a free-text body ("User", "Message"), any other command and text that fits no
//    form run to the end of the arrival they are in, so the handler sees them whole.
// What is held is capped: beyond kMaxHeld bytes it is passed on as it is. Every byte
// that comes in goes out once, in order, in a message or still held.
class ArrivalSplitter {
public:
    static constexpr std::size_t kMaxHeld = 4096;

    // The complete messages, in order, found after adding this arrival.
    std::vector<std::string> take(std::string_view arrival);
    bool holding() const;
    std::size_t heldSize() const;

private:
    std::string held_;
};

} // namespace net
