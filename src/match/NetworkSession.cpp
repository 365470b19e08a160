#include "match/NetworkSession.h"

#include "model/Fleet.h"
#include "model/Rules.h"
#include "net/Cp1252.h"
#include "net/Decode.h"
#include "net/Messages.h"

namespace match {

NetworkSession::NetworkSession(Match& match, net::LinkSettings settings, net::Link::Write write)
    : match_(match), settings_(settings), write_(std::move(write)), link_(settings_, write_)
{
}

void NetworkSession::freshLink(bool asServer)
{
    isServer_ = asServer;
    link_ = net::Link(settings_, write_);
}

void NetworkSession::connectedAsServer()
{
    freshLink(true);
}

void NetworkSession::connectedAsClient()
{
    freshLink(false);
    link_.send(net::kStatusConnected);
}

net::Expected NetworkSession::expected() const
{
    return {
        .shot = inPlay_ && match_.opponentsMove(),
        .result = awaitingResult_,
        .ready = !inPlay_ && !match_.opponentsMove(),
        .remain = lost_,
    };
}

std::optional<Reaction> NetworkSession::next(net::Link::Clock now)
{
    const auto message = link_.next(expected(), now);
    if (!message)
        return std::nullopt;
    return handle(*message);
}

Reaction NetworkSession::handle(const std::string& message)
{
    // The status texts belong to the handshake only: later, a peer cannot make us
    // ask for the name again or wipe the board with them.
    if (!introduced_ && isServer_ && message == net::kStatusConnected) {
        link_.send(net::kStatusGotit);
        introduced_ = true;
        return reaction::ClientArrived{};
    }
    if (!introduced_ && !isServer_ && message == net::kStatusGotit) {
        link_.announce(); // before our name: see net/Framing.h
        introduced_ = true;
        return reaction::ServerAnswered{};
    }

    const auto command = net::splitCommand(message);
    if (!command)
        return reaction::Defeated{};
    if (command->command == net::kCommandUser) {
        match_.setOpponentName(net::decodeCp1252(command->body));
        return reaction::PeerJoined{match_.opponentName()};
    }
    if (command->command == net::kCommandShot)
        return handleShot(command->body);
    if (command->command == net::kCommandResult)
        return handleResult(command->body);
    if (command->command == net::kCommandInfo)
        return handleInfo(command->body);
    if (command->command == net::kCommandMessage)
        return reaction::ChatLine{net::decodeCp1252(command->body)};
    if (command->command == net::kCommandRemain)
        return handleRemain(command->body);
    return reaction::Ignored{};
}

Reaction NetworkSession::handleShot(std::string_view body)
{
    if (!inPlay_ || !match_.opponentsMove())
        return reaction::Ignored{}; // a shot out of turn is not answered
    const auto cell = net::parseShot(body);
    if (!cell)
        return reaction::Defeated{};
    anyShotFired_ = true;
    const model::ShotOutcome outcome = match_.shotAtUser(*cell).outcome;
    link_.send(net::resultText(outcome));
    lost_ = outcome == model::ShotOutcome::Kayuk;
    match_.passTurn();
    return reaction::OpponentFired{*cell, outcome};
}

Reaction NetworkSession::handleResult(std::string_view word)
{
    if (!awaitingResult_)
        return reaction::Ignored{};
    const auto outcome = net::parseResult(word);
    if (!outcome)
        return reaction::Ignored{}; // still waiting for a real answer
    awaitingResult_ = false;
    match_.recordAnswer(match_.lastShot(), *outcome);
    if (*outcome == model::ShotOutcome::Kayuk)
        link_.send(net::remainText(match_.ownFleet()));
    return reaction::ShotAnswered{match_.lastShot(), *outcome};
}

Reaction NetworkSession::handleInfo(std::string_view body)
{
    if (body == net::kTiebreakBody) {
        // Both sides pressed Start before either heard the other, and each gave
        // the first move away; the client's notice lets the server take it.
        if (isServer_ && inPlay_ && !match_.yourMove() && !anyShotFired_) {
            match_.passTurn();
            return reaction::TurnPassed{};
        }
        return reaction::Ignored{};
    }
    // Each side is ready once, before play: a "Ready" in play would hand the move over.
    if (body != net::kReadyBody || inPlay_)
        return reaction::Ignored{};
    if (!match_.yourMove()) {
        match_.setTurn(false, true);
        return reaction::OpponentReady{};
    }
    // We pressed Start first: the opponent, ready second, moves first.
    inPlay_ = true;
    match_.setTurn(false, true);
    if (!isServer_)
        link_.send(net::kInfoTiebreak);
    return reaction::PlayBegins{};
}

Reaction NetworkSession::handleRemain(std::string_view body)
{
    if (!lost_)
        return reaction::Ignored{}; // only the answer to our own defeat ends the game this way
    reaction::Defeated defeat;
    for (const net::RemainEntry& entry : net::parseRemain(body).entries) {
        // Only ships the winner could have: on the board, of a length the fleet
        // has, at most a fleet of them. Anything else from the peer is not drawn.
        const bool shipLike = entry.length >= 1 && entry.length <= model::kFleetOrder[0].length &&
                              (entry.direction == model::kHorizontal || entry.direction == model::kVertical) &&
                              model::fitsOnBoard(entry.headX, entry.headY, entry.direction, entry.length);
        if (!shipLike)
            continue;
        if (defeat.survivors.size() == model::Fleet::kSlots)
            break;
        model::Ship ship;
        ship.setValues(entry.headX, entry.headY, entry.length, entry.direction);
        defeat.survivors.push_back(ship);
    }
    return defeat;
}

void NetworkSession::introduce(const std::u32string& name)
{
    link_.send(net::userText(net::encodeCp1252(name)));
}

Readiness NetworkSession::start()
{
    link_.send(net::kInfoReady);
    if (match_.opponentsMove()) {
        // The opponent was ready first: this side fires first.
        inPlay_ = true;
        match_.setTurn(true, false);
        return Readiness::PlayBegins;
    }
    match_.setTurn(true, false); // we are ready; the opponent is not yet
    return Readiness::OpponentWaits;
}

bool NetworkSession::fireAt(model::Cell cell)
{
    match_.aimAt(cell);
    if (!match_.markShot(cell))
        return false;
    match_.passTurn(); // the move passes before the shot leaves
    anyShotFired_ = true;
    awaitingResult_ = true;
    link_.send(net::shotText(cell.x, cell.y));
    return true;
}

void NetworkSession::chat(const std::u32string& line)
{
    link_.send(net::chatText(net::encodeCp1252(line)));
}

} // namespace match
