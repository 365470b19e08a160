/*
 * Carries both directions of a connection: send() writes our messages bare, or marked and kept
 * once framing has started, and the peer's bytes go through take() into the receiver and come out
 * of next(). takeControl() consumes the resume protocol's messages uncounted, while game messages
 * from a framed stream raise received_. That count and the numbers of the kept messages let both
 * sides agree after a break: cut() saves what came whole, and resumeFrom() sends again what the
 * peer lacks.
 */
#include "net/Link.h"

#include <algorithm>
#include <random>

#include "net/Framing.h"
#include "net/Messages.h"

namespace net {

Link::Link(LinkSettings settings, Write write)
    : settings_(settings), write_(std::move(write)), receiver_(settings.quietDelivery)
{
}

void Link::announce()
{
    if (!settings_.framing || announced_)
        return;
    announced_ = true;
    receiver_.weAnnounced();
    write_(std::string(kInfoFrames), Pacing::Spaced);
}

std::string newToken()
{
    std::random_device entropy;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    while (token.size() < kTokenDigits) {
        // Each draw gives 32 bits, which make eight hex digits, so 32 digits take four draws.
        for (std::uint32_t bits = entropy(), k = 0; k < 8; ++k, bits >>= 4)
            token += kDigits[bits & 0xf];
    }
    return token;
}

namespace {

std::string framedText(std::string_view message)
{
    std::string framed(message);
    // A mark inside the text would end the message early, and the peer would count two messages
    // for one.
    std::erase(framed, kEndOfMessage);
    framed += kEndOfMessage;
    return framed;
}

} // namespace

void Link::send(std::string_view message)
{
    if (!framing_) {
        write_(std::string(message), Pacing::Spaced);
        return;
    }
    // Kept before it is written, and also while cut: then resumeFrom() is what sends it.
    kept_.push_back(framedText(message));
    if (!cut_)
        write_(kept_.back(), Pacing::Immediate);
}

void Link::take(std::string_view bytes, Clock now)
{
    receiver_.take(bytes, now);
    if (framing_ && receiver_.holdsFrame(kInfoBye))
        peerSaidGoodbye_ = true;
    // The answer to our resume comes first on the new connection. Taken at once,
    // so that what we kept goes out again even before the window has taken the
    // messages behind it: the peer may need one of them to reach its own end.
    if (awaitingResumeAnswer_)
        if (auto first = receiver_.next({}, now); first && !takeControl(*first)) {
            // A game message came first instead: it is counted here and handed out by next().
            ++received_;
            held_.push_back(std::move(*first));
        }
}

void Link::writeFramed(std::string_view message)
{
    write_(framedText(message), Pacing::Immediate);
}

std::optional<std::string> Link::next(const Expected& expected, Clock now)
{
    // These were counted in received_ when they were set aside, and are older than anything in the
    // receiver.
    if (!held_.empty()) {
        std::string message = std::move(held_.front());
        held_.pop_front();
        return message;
    }
    for (;;) {
        auto message = receiver_.next(expected, now);
        if (!message)
            return message;
        if (*message == kInfoFrames) {
            if (settings_.framing)
                heardAnnouncement();
            continue;
        }
        // Bare messages have no number on the peer's side, so they must not raise received_.
        if (!receiver_.framed())
            return message;
        if (framing_ && takeControl(*message))
            continue;
        ++received_;
        return message;
    }
}

bool Link::takeControl(const std::string& message)
{
    if (message == kInfoBye) {
        peerSaidGoodbye_ = true;
        return true;
    }
    if (const auto count = parseAck(message)) {
        forgetUpTo(std::min(*count, sent()));
        return true;
    }
    if (const auto token = parseToken(message)) {
        if (takesToken_ && token_.empty())
            token_ = *token;
        return true;
    }
    if (const auto answer = parseResume(message)) {
        // A count above sent() would claim messages we never sent; such an answer is swallowed and
        // we go on waiting.
        if (awaitingResumeAnswer_ && answer->token == token_ && answer->received <= sent()) {
            awaitingResumeAnswer_ = false;
            resumeFrom(answer->received);
        }
        return true;
    }
    return false;
}

void Link::giveToken(std::string token)
{
    if (!framing_ || !token_.empty())
        return;
    token_ = std::move(token);
    if (!cut_)
        writeFramed(tokenText(token_));
}

void Link::cut()
{
    cut_ = true;
    awaitingResumeAnswer_ = false;
    // Draining the whole messages first puts them into received_, so the peer does not send them
    // again after the resume.
    if (receiver_.framed())
        while (auto message = receiver_.next({}, Clock{0})) {
            if (framing_ && takeControl(*message))
                continue;
            ++received_;
            held_.push_back(std::move(*message));
        }
    receiver_.restartFramed();
}

void Link::askToResume()
{
    awaitingResumeAnswer_ = true;
    writeFramed(resumeText(token_, received_));
}

bool Link::acceptResume(const ResumeRequest& request, Clock now)
{
    if (!cut_ || token_.empty() || request.token != token_ || request.received > sent())
        return false;
    // The answer goes out before the kept messages, since the client looks for it first on the new
    // connection.
    writeFramed(resumeText(token_, received_));
    peerActive(now);
    resumeFrom(request.received);
    return true;
}

void Link::forgetUpTo(std::uint64_t peerReceived)
{
    // The front message has number keptFrom_ + 1: with keptFrom_ at 3, two messages kept and a
    // count of 4, message 4 goes and 5 stays.
    while (keptFrom_ < peerReceived && !kept_.empty()) {
        kept_.pop_front();
        ++keptFrom_;
    }
}

void Link::resumeFrom(std::uint64_t peerReceived)
{
    forgetUpTo(peerReceived);
    cut_ = false;
    for (const std::string& message : kept_)
        write_(message, Pacing::Immediate);
}

void Link::sayGoodbye()
{
    if (framing_ && receiver_.framed() && !cut_)
        writeFramed(kInfoBye);
}

std::string Link::farewellWhileCut() const
{
    if (!cut_ || !takesToken_ || token_.empty())
        return {};
    return framedText(resumeText(token_, received_)) + framedText(kInfoBye);
}

void Link::heardAnnouncement()
{
    if (framing_)
        return;
    receiver_.peerAnnounced();
    announce();
    // The mark ends whatever we sent bare before it. Right behind an announcement
    // of ours it also shows the peer where our bare stream ends, should that
    // announcement have come after a free text of ours.
    framing_ = true;
    write_(std::string(1, kEndOfMessage), Pacing::Immediate);
}

void Link::beat()
{
    if (!framing_ || cut_)
        return;
    if (receiver_.framed() && received_ != acknowledged_) {
        acknowledged_ = received_;
        writeFramed(ackText(received_));
        return;
    }
    write_(std::string(1, kEndOfMessage), Pacing::Immediate);
}

bool Link::peerGone(Clock now) const
{
    // Silence of exactly the limit still counts as alive.
    const Clock heard = std::max(activeAt_, receiver_.lastArrival());
    return receiver_.framed() && now - heard > settings_.silenceLimit;
}

} // namespace net
