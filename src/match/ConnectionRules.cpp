#include "match/ConnectionRules.h"

#include <algorithm>
#include <utility>

#include "net/Messages.h"

namespace match {
namespace {

using Clock = ConnectionRules::Clock;
using Actions = ConnectionActions;

void append(Actions& actions, const Actions& more)
{
    actions.insert(actions.end(), more.begin(), more.end());
}

// The next time of something that recurs every `step`; one that is late does not
// come again at once to catch up.
Clock after(Clock due, std::chrono::milliseconds step, Clock now)
{
    due += step;
    return due > now ? due : now + step;
}

} // namespace

ConnectionRules::ConnectionRules(NetworkSession& session) : session_(session) {}

std::chrono::milliseconds ConnectionRules::heartbeatPace() const
{
    const net::LinkSettings& wire = session_.settings();
    return std::min(wire.heartbeat, wire.silenceLimit / 4);
}

Actions ConnectionRules::knockAt(std::string host, std::uint16_t port)
{
    host_ = std::move(host);
    port_ = port;
    return {connection::Knock{host_, port_}};
}

Actions ConnectionRules::connectedAsServer(Clock now)
{
    if (over())
        return {};
    session_.connectedAsServer();
    nextBeat_ = now + heartbeatPace();
    return {};
}

Actions ConnectionRules::connectedAsClient(Clock now)
{
    if (over())
        return {};
    if (cutSince_) {
        session_.askToResume(); // the server's answer resumes
        return {};
    }
    session_.connectedAsClient();
    nextBeat_ = now + heartbeatPace();
    return {connection::Connected{}};
}

Actions ConnectionRules::connectFailed(Clock now)
{
    if (over())
        return {};
    if (!cutSince_)
        return {connection::Failed{}};
    knockLater(now);
    return {};
}

Actions ConnectionRules::bytesIn(std::string_view bytes, Clock now)
{
    if (over())
        return {};
    if (!bytes.empty())
        session_.take(bytes, now);
    Actions actions;
    resumedIfBack(actions, now);
    if (delivering_ && session_.peerSaidGoodbye())
        append(actions, peerLeaves()); // the message shown stays under the news that the peer left
    deliverUnlessDelivering(actions);
    return actions;
}

Actions ConnectionRules::closed(std::string_view bytesBefore, Clock now)
{
    if (over())
        return {};
    // What came before the close, even if the window has not taken it: a goodbye
    // among it makes this the end, not a cut.
    if (!bytesBefore.empty())
        session_.take(bytesBefore, now);
    if (session_.peerSaidGoodbye())
        return peerLeaves();
    if (cutSince_) {
        knockLater(now); // a knock taken and closed again
        return {};
    }
    return startCut(now);
}

bool ConnectionRules::admits(std::string_view request) const
{
    const auto resume = net::parseResume(request);
    return resume && session_.resumes(*resume);
}

Actions ConnectionRules::returned(std::string_view request, std::string_view rest, Clock now)
{
    const auto resume = net::parseResume(request);
    if (over() || !resume)
        return {};
    session_.acceptResume(*resume, now); // also when the old connection broke without our noticing
    return bytesIn(rest, now);
}

Actions ConnectionRules::startCut(Clock now)
{
    // A peer that frames and has the token may come back; any other is gone, as
    // is one that said goodbye.
    if (!session_.resumable())
        return peerLeaves();
    session_.cut();
    if (session_.peerSaidGoodbye())
        return peerLeaves();
    cutSince_ = now;
    nextCountdown_ = now + kCountdownStep;
    knocks_ = 0;
    if (!session_.isServer())
        knockLater(now);
    Actions actions{connection::CloseSocket{}, connection::Cut{}};
    deliverUnlessDelivering(actions); // whole messages that had come are still read
    return actions;
}

Actions ConnectionRules::peerLeaves()
{
    if (std::exchange(peerLeft_, true))
        return {};
    Actions actions;
    if (std::exchange(doorOpen_, false))
        actions.push_back(connection::CloseDoor{});
    actions.push_back(connection::PeerLeft{});
    return actions;
}

void ConnectionRules::knockLater(Clock now)
{
    nextKnock_ = now + kKnockDelays[std::min(knocks_, kKnockDelays.size() - 1)];
}

void ConnectionRules::resumedIfBack(Actions& actions, Clock now)
{
    if (!cutSince_ || session_.isCut())
        return;
    cutSince_.reset();
    nextKnock_.reset();
    nextBeat_ = now + heartbeatPace(); // the heartbeat goes on with the connection
    actions.push_back(connection::Resumed{});
}

void ConnectionRules::deliverUnlessDelivering(Actions& actions) const
{
    // While the window takes messages, those that come meanwhile wait for it.
    const connection::Deliver deliver;
    if (!delivering_ && std::find(actions.begin(), actions.end(), ConnectionAction{deliver}) == actions.end())
        actions.push_back(deliver);
}

Actions ConnectionRules::tick(Clock now)
{
    if (over())
        return {};
    Actions actions;
    if (!cutSince_ && nextBeat_ && now >= *nextBeat_) {
        nextBeat_ = after(*nextBeat_, heartbeatPace(), now);
        session_.beat();
        if (session_.peerGone(now))
            append(actions, startCut(now));
    }
    if (cutSince_ && now >= nextCountdown_) {
        nextCountdown_ = after(nextCountdown_, kCountdownStep, now);
        const auto left = session_.settings().resumeLimit - (now - *cutSince_);
        if (left <= std::chrono::milliseconds(0)) {
            append(actions, peerLeaves());
            return actions;
        }
        actions.push_back(connection::TimeLeft{int((left.count() + 999) / 1000)});
    }
    if (nextKnock_ && now >= *nextKnock_) {
        nextKnock_.reset();
        ++knocks_;
        actions.push_back(connection::Knock{host_, port_});
    }
    if (deliveryDue_ && now >= *deliveryDue_) {
        deliveryDue_.reset();
        deliverUnlessDelivering(actions); // free text of a peer that does not frame, after the quiet
    }
    return actions;
}

std::optional<Clock> ConnectionRules::nextWake() const
{
    if (over())
        return std::nullopt;
    std::optional<Clock> wake;
    // While cut, no heartbeat goes out and the silence is the cut's own.
    const std::optional<Clock> beat = cutSince_ ? std::nullopt : nextBeat_;
    const std::optional<Clock> countdown = cutSince_ ? std::optional(nextCountdown_) : std::nullopt;
    for (const std::optional<Clock>& due : {beat, deliveryDue_, countdown, nextKnock_})
        if (due && (!wake || *due < *wake))
            wake = due;
    return wake;
}

std::optional<Reaction> ConnectionRules::next(Clock now)
{
    if (left_)
        return std::nullopt; // nothing of the game runs once we have left
    return session_.next(now);
}

Actions ConnectionRules::endDelivery(Clock now)
{
    delivering_ = false;
    if (over())
        return {};
    Actions actions;
    resumedIfBack(actions, now);
    if (session_.peerSaidGoodbye()) {
        append(actions, peerLeaves());
        return actions;
    }
    // The server gives the token as the messages are read; from then on the
    // same game's client may come back.
    if (session_.isServer() && session_.resumable() && !doorOpen_) {
        doorOpen_ = true;
        actions.push_back(connection::OpenDoor{port_});
    }
    deliveryDue_ = session_.deliveryDue();
    return actions;
}

Actions ConnectionRules::leave()
{
    if (std::exchange(left_, true))
        return {};
    session_.sayGoodbye();
    Actions actions;
    if (std::exchange(doorOpen_, false))
        actions.push_back(connection::CloseDoor{});
    actions.push_back(connection::FlushAndClose{});
    // A client that leaves while cut knocks once more to say so: the server would
    // otherwise wait out the resume limit for it.
    if (const std::string farewell = session_.farewellWhileCut(); cutSince_ && !farewell.empty())
        actions.push_back(connection::Farewell{host_, port_, farewell});
    return actions;
}

} // namespace match
