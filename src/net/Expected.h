#pragma once

namespace net {

// What the game waits for from the peer at this moment. A message of one of these
// kinds that arrives joined to the end of a name or a chat line is taken off it.
struct Expected {
    bool shot = false;   // the opponent's move
    bool result = false; // the answer to our shot
    bool ready = false;  // "Info:Ready", before play
    bool remain = false; // the winner's ships, after we answered "Result:Kayuk"
};

} // namespace net
