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

void NetworkSession::newGame()
{
    game_ = GameFlags{.firstMove = game_.won ? FirstMove::Opponent : FirstMove::Us};
}

void NetworkSession::connectedAsServer()
{
    freshLink(true);
}

void NetworkSession::connectedAsClient()
{
    freshLink(false);
    link_.takeTokenFromPeer();
    link_.send(net::kStatusConnected);
}

net::Expected NetworkSession::expected() const
{
    return {
        .shot = game_.inPlay && match_.opponentsMove(),
        .result = game_.awaitingResult,
        .ready = !game_.inPlay && !match_.opponentsMove(),
        .remain = game_.lost,
    };
}

std::optional<Reaction> NetworkSession::next(net::Link::Clock now)
{
    const auto message = link_.next(expected(), now);
    if (isServer_ && link_.framing() && link_.peerFrames() && link_.token().empty())
        link_.giveToken(net::newToken());
    if (!message)
        return std::nullopt;
    return handle(*message);
}

bool NetworkSession::resumes(const net::ResumeRequest& request) const
{
    return link_.resumable() && request.token == link_.token() && request.received <= link_.sent();
}

bool NetworkSession::acceptResume(const net::ResumeRequest& request, net::Link::Clock now)
{
    if (!resumes(request))
        return false;
    if (!link_.isCut())
        link_.cut(); // the old connection broke without this side noticing yet
    return link_.acceptResume(request, now);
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
        return command->body == net::kAgainBody ? handleAgain() : handleInfo(command->body);
    if (command->command == net::kCommandMessage)
        return reaction::ChatLine{net::decodeCp1252(command->body)};
    if (command->command == net::kCommandRemain)
        return handleRemain(command->body);
    return reaction::Ignored{};
}

Reaction NetworkSession::handleShot(std::string_view body)
{
    if (!game_.inPlay || !match_.opponentsMove() || game_.won)
        return reaction::Ignored{}; // a shot out of turn, or after the game, is not answered
    const auto cell = net::parseShot(body);
    if (!cell)
        return reaction::Defeated{};
    game_.anyShotFired = true;
    const model::ShotReport report = match_.shotAtUser(*cell);
    link_.send(net::resultText(report.outcome));
    game_.lost = report.outcome == model::ShotOutcome::FleetSunk;
    match_.passTurn();
    return reaction::OpponentFired{*cell, report.outcome, report.shipLength()};
}

Reaction NetworkSession::handleResult(std::string_view word)
{
    if (!game_.awaitingResult)
        return reaction::Ignored{};
    const auto outcome = net::parseResult(word);
    if (!outcome)
        return reaction::Ignored{}; // still waiting for a real answer
    game_.awaitingResult = false;
    match_.recordAnswer(match_.lastShot(), *outcome);
    if (*outcome == model::ShotOutcome::FleetSunk) {
        game_.won = true;
        link_.send(net::remainText(match_.ownFleet()));
    }
    return reaction::ShotAnswered{match_.lastShot(), *outcome};
}

Reaction NetworkSession::handleInfo(std::string_view body)
{
    if (body == net::kTiebreakBody) {
        // Both sides pressed Start before either heard the other, and each gave
        // the first move away; the client's notice lets the server take it.
        if (game_.firstMove == FirstMove::ReadySecond && isServer_ && game_.inPlay && !match_.yourMove() &&
            !game_.anyShotFired) {
            match_.passTurn();
            return reaction::TurnPassed{};
        }
        return reaction::Ignored{};
    }
    // Each side is ready once, before play: a "Ready" in play would hand the move over.
    if (body != net::kReadyBody || game_.inPlay)
        return reaction::Ignored{};
    if (!match_.yourMove()) {
        match_.setTurn(false, true);
        return reaction::OpponentReady{};
    }
    // We pressed Start first.
    beginPlay();
    if (game_.firstMove == FirstMove::ReadySecond && !isServer_)
        link_.send(net::kInfoTiebreak);
    return reaction::PlayBegins{};
}

void NetworkSession::beginPlay()
{
    game_.inPlay = true;
    // Called when the side ready second has just become ready. In the first
    // game on a connection whoever is ready second moves first: the opponent
    // if we were first, and we if the opponent was.
    const bool opponentReadyFirst = match_.opponentsMove();
    const bool ours = game_.firstMove == FirstMove::ReadySecond ? opponentReadyFirst : game_.firstMove == FirstMove::Us;
    match_.setTurn(ours, !ours);
}

bool NetworkSession::rematchPossible() const
{
    return link_.framing() && link_.peerFrames() && over();
}

bool NetworkSession::offerRematch()
{
    if (!rematchPossible() || game_.weAskedAgain)
        return false;
    game_.weAskedAgain = true;
    link_.send(net::kInfoAgain);
    return game_.peerAskedAgain;
}

Reaction NetworkSession::handleAgain()
{
    // Only a framing peer asks, and only once its game has ended; our side may
    // still be showing its end, so the ask is kept until we answer.
    if (!link_.peerFrames() || !over() || game_.peerAskedAgain)
        return reaction::Ignored{};
    game_.peerAskedAgain = true;
    return game_.weAskedAgain ? Reaction{reaction::RematchAgreed{}} : Reaction{reaction::Ignored{}};
}

Reaction NetworkSession::handleRemain(std::string_view body)
{
    if (!game_.lost || game_.defeatShown)
        return reaction::Ignored{}; // only the answer to our own defeat ends the game this way
    game_.defeatShown = true;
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
        beginPlay(); // the opponent was ready first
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
    game_.anyShotFired = true;
    game_.awaitingResult = true;
    link_.send(net::shotText(cell.x, cell.y));
    return true;
}

void NetworkSession::chat(const std::u32string& line)
{
    link_.send(net::chatText(net::encodeCp1252(line)));
}

} // namespace match
