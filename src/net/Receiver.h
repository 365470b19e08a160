#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/Expected.h"

namespace net {

// Reads the messages out of what the peer sends, whatever TCP made of it: one
// arrival may hold several messages, or part of one.
//
// A peer that frames ends every message with the mark (Framing.h): the messages are
// exact. A peer that speaks only the standard texts sends them bare, and they are
// read by their form:
//  - a message of fixed form (the Status, Info and Result texts, "Shot:" digits ","
//    digits, a Remain list) ends where its form ends; the beginning of one is held
//    until the rest comes;
//  - a free-text body ("User", "Message") has no end of its own. It ends before a
//    complete message that the game waits for now (Expected) joined to it: at once
//    when another message follows that one, else once the connection has been
//    quiet for `quiet` (the free text might yet go on). Until then it is held, and
//    so is a Remain list that ends where the data ends;
//  - text that fits no form runs to the end of what has come.
// What is held is capped: beyond kMaxHeld bytes it is passed on as it is (a framed
// message that long is cut there and its rest dropped). Messages come out one at a
// time, so that each is read against the state that the one before it left.
class Receiver {
public:
    using Clock = std::chrono::milliseconds; // since any fixed start
    static constexpr std::size_t kMaxHeld = 4096;

    explicit Receiver(std::chrono::milliseconds quiet) : quiet_(quiet) {}

    void take(std::string_view bytes, Clock now);
    // The next message, if one is complete.
    std::optional<std::string> next(const Expected& expected, Clock now);
    // When held free text goes out if nothing more comes; none while nothing waits for quiet.
    std::optional<Clock> deliveryDue() const { return deliveryDue_; }

    // We have announced: the peer may answer with its announcement and the mark
    // right behind it, which ends its unframed stream wherever they stand.
    void weAnnounced() { weAnnounced_ = true; }
    // The peer has announced that it frames: its first mark from now on ends its
    // unframed stream.
    void peerAnnounced() { peerAnnounced_ = true; }
    // The peer's stream is framed from here on.
    bool framed() const { return framed_; }
    // A new connection to a peer that frames: what was read of a message cut in
    // the middle is dropped, and the stream is framed from its first byte.
    void restartFramed();

    // The framed stream waiting to be read holds this message whole, wherever it
    // stands among the others.
    bool holdsFrame(std::string_view message) const;

    bool holding() const { return !data_.empty(); }
    std::size_t heldSize() const { return data_.size(); }
    Clock lastArrival() const { return lastArrival_; }

private:
    std::optional<std::string> nextFrame();
    std::optional<std::string> nextBare(const Expected& expected, Clock now);
    std::size_t endOfBareStream() const;
    std::optional<std::string> freeText(std::string_view text, std::size_t bodyStart, bool ended,
                                        const Expected& expected, Clock now);
    std::string consume(std::size_t length);
    std::optional<std::string> waitForQuiet(std::string_view text);

    std::chrono::milliseconds quiet_;
    std::string data_;
    Clock lastArrival_{0};
    std::optional<Clock> deliveryDue_;
    bool weAnnounced_ = false;
    bool peerAnnounced_ = false;
    bool framed_ = false;
    bool droppingToMark_ = false; // the rest of an overlong framed message
};

} // namespace net
