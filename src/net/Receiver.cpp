/*
 * Turns a stream of bytes into messages, one for each call. take() only appends; next() then reads
 * by marks or by form, depending on framed_, which once set stays set. While the stream is bare,
 * endOfBareStream() bounds what the form reading may see, and a mark at the front after the peer's
 * announcement switches to frames. A caller repeats next() until it yields nothing, and tries
 * again at deliveryDue() if that is set.
 */
#include "net/Receiver.h"

#include "net/Framing.h"
#include "net/MessageForms.h"
#include "net/Messages.h"

namespace net {

void Receiver::take(std::string_view bytes, Clock now)
{
    // An empty arrival must not restart the quiet time.
    if (bytes.empty())
        return;
    data_.append(bytes);
    lastArrival_ = now;
}

void Receiver::restartFramed()
{
    data_.clear();
    deliveryDue_.reset();
    droppingToMark_ = false;
    framed_ = true;
}

bool Receiver::holdsFrame(std::string_view message) const
{
    if (!framed_)
        return false;
    std::string_view rest(data_);
    if (droppingToMark_) { // the tail of an overlong message comes first
        const std::size_t mark = rest.find(kEndOfMessage);
        rest.remove_prefix(mark == std::string_view::npos ? rest.size() : mark + 1);
    }
    for (std::size_t mark = rest.find(kEndOfMessage); mark != std::string_view::npos; mark = rest.find(kEndOfMessage)) {
        if (rest.substr(0, mark) == message)
            return true;
        rest.remove_prefix(mark + 1);
    }
    return false;
}

std::optional<std::string> Receiver::next(const Expected& expected, Clock now)
{
    deliveryDue_.reset();
    return framed_ ? nextFrame() : nextBare(expected, now);
}

std::string Receiver::consume(std::size_t length)
{
    // Views into data_ are stale after the erase, so no caller uses its `text` again once it has
    // called this.
    std::string message = data_.substr(0, length);
    data_.erase(0, length);
    return message;
}

std::optional<std::string> Receiver::nextFrame()
{
    for (;;) {
        const std::size_t mark = data_.find(kEndOfMessage);
        if (droppingToMark_) {
            if (mark == std::string::npos) {
                data_.clear();
                return std::nullopt;
            }
            consume(mark + 1);
            droppingToMark_ = false;
            continue;
        }
        if (mark == std::string::npos) {
            // With no mark in sight, 4096 bytes still wait; at 4097 the first 4096 go out and the
            // flag drops what follows, up to and including the next mark, even over later calls.
            if (data_.size() <= kMaxHeld)
                return std::nullopt;
            droppingToMark_ = true;
            return consume(kMaxHeld);
        }
        std::string message = consume(mark);
        consume(1);
        if (!message.empty()) // a lone mark is a heartbeat
            return message;
    }
}

std::size_t Receiver::endOfBareStream() const
{
    if (peerAnnounced_)
        return data_.find(kEndOfMessage);
    static const std::string kAnswer = std::string(kInfoFrames) + kEndOfMessage;
    if (weAnnounced_)
        return data_.find(kAnswer);
    return std::string::npos;
}

std::optional<std::string> Receiver::nextBare(const Expected& expected, Clock now)
{
    const std::size_t end = endOfBareStream();
    const bool ended = end != std::string::npos;
    const std::string_view text = std::string_view(data_).substr(0, end);
    // The peer's answer takes two calls: the first returns "Info:Frames" and leaves the mark, the
    // second finds that mark at the front and changes to frames.
    if (text.empty() && ended) {
        if (!peerAnnounced_) { // the peer's answer to our announcement
            peerAnnounced_ = true;
            return consume(kInfoFrames.size());
        }
        consume(1);
        framed_ = true;
        return nextFrame();
    }
    if (text.empty())
        return std::nullopt;

    const Front front = readFront(text);
    switch (front.kind) {
    case Front::Kind::Whole:
        if (front.mayGoOn && !ended && now - lastArrival_ < quiet_)
            return waitForQuiet(text);
        return consume(front.length);
    case Front::Kind::Beginning:
        // Once the bare stream has ended, the missing rest cannot come.
        if (!ended && text.size() <= kMaxHeld)
            return std::nullopt;
        return consume(text.size());
    case Front::Kind::FreeText:
        return freeText(text, front.length, ended, expected, now);
    case Front::Kind::Unformed:
        break;
    }
    return consume(text.size());
}

std::optional<std::string> Receiver::freeText(std::string_view text, std::size_t bodyStart, bool ended,
                                              const Expected& expected, Clock now)
{
    const auto split = expectedSplit(text, bodyStart, expected);
    if (split && split->settled)
        return consume(split->start);
    // After the quiet time an unsettled split counts too: when a result is expected,
    // "Message:hiResult:Miss" splits at 10, giving "Message:hi" now and the result on the next
    // call.
    if (ended || now - lastArrival_ >= quiet_)
        return consume(split ? split->start : text.size());
    return waitForQuiet(text);
}

std::optional<std::string> Receiver::waitForQuiet(std::string_view text)
{
    if (text.size() > kMaxHeld)
        return consume(text.size());
    // At this very time the quiet tests above succeed, so a call made then delivers.
    deliveryDue_ = lastArrival_ + std::chrono::duration_cast<Clock>(quiet_);
    return std::nullopt;
}

} // namespace net
