#include "net/Link.h"

#include <algorithm>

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

void Link::send(std::string_view message)
{
    if (!framing_) {
        write_(std::string(message), Pacing::Spaced);
        return;
    }
    std::string framed(message);
    std::erase(framed, kEndOfMessage);
    framed += kEndOfMessage;
    write_(std::move(framed), Pacing::Immediate);
}

std::optional<std::string> Link::next(const Expected& expected, Clock now)
{
    for (;;) {
        auto message = receiver_.next(expected, now);
        if (!message || *message != kInfoFrames)
            return message;
        if (settings_.framing)
            heardAnnouncement();
    }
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
    if (framing_)
        write_(std::string(1, kEndOfMessage), Pacing::Immediate);
}

bool Link::peerGone(Clock now) const
{
    const Clock heard = std::max(activeAt_, receiver_.lastArrival());
    return receiver_.framed() && now - heard > settings_.silenceLimit;
}

} // namespace net
