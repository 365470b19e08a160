/*
 * Turns the user's actions and the peer's messages into ordered lists of events, and keeps the
 * flags that stand between one move and the next. Against the computer a round takes three calls
 * in order: fire marks the shot as landing, shotShown tells a sinking and either ends the game or
 * hands over the move, and computersTurn lets the computer shoot. In a network game fire only
 * sends the shot; its answer, like everything from the peer, comes in through take and is sorted
 * by react. A game decided by the rules in either mode passes through gameOver, which counts it.
 */
#include "match/Referee.h"

#include <utility>

namespace match {

// The session keeps a reference to match_, so match_ must be declared, and therefore built, before
// it.
Referee::Referee(platform::Random& random, net::LinkSettings wire, net::Link::Write write)
    : random_(random), match_(random), session_(match_, wire, std::move(write))
{
}

Placement Referee::placeShip(model::Cell head, int direction, int length)
{
    return match_.placeShip(head, direction, length);
}

std::optional<model::Ship> Referee::removeShipAt(model::Cell cell)
{
    return match_.removeShipAt(cell);
}

Events Referee::start()
{
    if (mode() == Mode::SinglePlayer) {
        match_.startPlay();
        game_.begun = true;
        return {event::YourMove{}};
    }
    // When the peer was ready first, our Start begins play, and the match already knows who moves.
    if (session_.start() == Readiness::PlayBegins)
        return {event::PlayBegins{}, turn()};
    return {event::OpponentNotReady{}};
}

bool Referee::mayFire() const
{
    // From fire until computersTurn the match still says the move is the user's, since passTurn
    // has not been called. The landing and computersTurn flags close that gap, or a second shot
    // could be fired in it.
    if (connection_.isCut() || connection_.peerLeft() || game_.over || game_.landing || game_.computersTurn)
        return false;
    if (mode() == Mode::SinglePlayer)
        return match_.yourMove();
    return session_.inPlay() && match_.yourMove() && !session_.awaitingResult() && !session_.lost() &&
           !session_.over();
}

Event Referee::turn() const
{
    if (match_.yourMove())
        return event::YourMove{};
    // The computer moves at once: its move is the news, not its turn.
    return event::OpponentsMove{.news = mode() == Mode::Network};
}

Events Referee::fire(model::Cell cell)
{
    if (!mayFire())
        return {event::NotYourMove{}};
    if (mode() == Mode::Network) {
        if (!session_.fireAt(cell))
            return {event::FiredAtAlready{cell}};
        return {turn()}; // the answer comes from the peer
    }
    model::ShotOutcome outcome = model::ShotOutcome::Miss;
    // A repeated cell returns before landing is set, so the user may fire again at once. Sinks
    // becomes Dead even for the last ship; shotShown finds out whether the fleet is gone.
    switch (match_.fireAtComputer(cell)) {
    case UserShot::AlreadyFired: return {event::FiredAtAlready{cell}};
    case UserShot::Miss: outcome = model::ShotOutcome::Miss; break;
    case UserShot::Hit: outcome = model::ShotOutcome::Wound; break;
    case UserShot::Sinks: outcome = model::ShotOutcome::Dead; break;
    }
    game_.landing = outcome; // the move stays ours until the shot has landed
    return {event::ShotAnswered{cell, outcome}};
}

Events Referee::shotShown()
{
    // Taking the value also clears it, so a second call for the same shot does nothing. A network
    // game never sets it.
    const std::optional<model::ShotOutcome> landed = std::exchange(game_.landing, std::nullopt);
    if (!landed)
        return {}; // from the peer, the answer said all there was
    Events events;
    if (*landed == model::ShotOutcome::Dead) {
        events.push_back(event::ShipSunk{});
        // On a win computersTurn stays false, so a later call to computersTurn yields nothing.
        if (match_.computerFleetSunk()) {
            events.push_back(event::Won{});
            Events over = gameOver(true);
            events.insert(events.end(), over.begin(), over.end());
            return events;
        }
    }
    // Not yet: a box may stand before it, and the program may end there.
    game_.computersTurn = true;
    events.push_back(event::ComputersTurn{});
    return events;
}

Events Referee::computersTurn()
{
    // The flag is cleared as it is read, so a repeated call cannot give the computer a second
    // shot.
    if (!std::exchange(game_.computersTurn, false))
        return {};
    // The move is passed before the shot and passed back after it, hit or miss. A wound thus gives
    // OpponentsMove, OpponentFired, YourMove; a sunk fleet ends the game before the second pass.
    match_.passTurn();
    Events events{turn()};
    const ComputerShot shot = match_.computerShoots();
    if (shot.outcome == model::ShotOutcome::FleetSunk) {
        events.push_back(event::OpponentFired{shot.cell, shot.outcome, shot.shipLength, false});
        std::vector<model::Ship> afloat;
        // Slots count from 1, and slot 0 would throw. The ships are copied, so the event does not
        // depend on the fleet that newGame replaces.
        for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
            if (const model::Ship* ship = match_.computerFleet().slot(slot); ship && !ship->isDead())
                afloat.push_back(*ship);
        Events lost = defeat(std::move(afloat));
        events.insert(events.end(), lost.begin(), lost.end());
        return events;
    }
    match_.passTurn();
    events.push_back(event::OpponentFired{shot.cell, shot.outcome, shot.shipLength, true});
    events.push_back(turn());
    return events;
}

// A miss or wound adds no turn event, as fire gave one when it sent the shot. Dead adds ShipSunk;
// FleetSunk adds ShipSunk, Won and GameOver.
Events Referee::answered(model::Cell cell, model::ShotOutcome outcome)
{
    Events events{event::ShotAnswered{cell, outcome}};
    if (outcome == model::ShotOutcome::Miss || outcome == model::ShotOutcome::Wound)
        return events;
    events.push_back(event::ShipSunk{});
    if (outcome == model::ShotOutcome::FleetSunk) {
        events.push_back(event::Won{});
        Events over = gameOver(true);
        events.insert(events.end(), over.begin(), over.end());
    }
    return events;
}

Events Referee::defeat(std::vector<model::Ship> survivors)
{
    // A defeat by the rules counts; the end of a game the peer broke ends the
    // program, as a defeat.
    const bool byTheRules = mode() == Mode::SinglePlayer || session_.over();
    Events events{event::Lost{std::move(survivors)}};
    // A game already over is not counted twice. The Abandoned branch counts nothing itself, so a
    // broken game still in play is left for leave to count.
    if (byTheRules && !game_.over) {
        Events over = gameOver(false);
        events.insert(events.end(), over.begin(), over.end());
    } else {
        events.push_back(event::Abandoned{});
    }
    return events;
}

Events Referee::gameOver(bool won)
{
    // Counted before the event is returned, so the result does not wait for the window to show it.
    count(won ? Outcome::Won : Outcome::Lost);
    AfterGame after = AfterGame::AskAgain;
    if (mode() == Mode::Network && !session_.rematchPossible()) {
        // A peer that knows no second game: the loser closes and the winner
        // waits for that, as at the end of every game with it.
        after = won ? AfterGame::SummaryThenWait : AfterGame::SummaryThenEnd;
    }
    return {event::GameOver{won, after}};
}

void Referee::leave()
{
    // Since count sets over, calling leave again, or after a finished game, reports nothing more.
    if (!inPlay() || game_.over)
        return;
    // The last ship went down, but the end of the game (the opponent's ships
    // afloat, to be shown) has not come yet: lost all the same.
    count(match_.ownFleet().allDead() ? Outcome::Lost : Outcome::Unfinished);
}

bool Referee::inPlay() const
{
    // Against the computer this stays true after the game has ended, so leave checks over as well.
    return mode() == Mode::SinglePlayer ? game_.begun : session_.inPlay();
}

void Referee::count(Outcome outcome)
{
    // Set before the listener is looked for, so the game is closed even when nobody listens.
    game_.over = true;
    if (!counted_)
        return;
    const Opponent opponent = mode() == Mode::SinglePlayer ? Opponent::computer(match_.computerLevel())
                                                           : Opponent::player(match_.opponentName());
    counted_(PlayedGame{opponent, outcome, match_.shotsFired(), match_.hits(), {}});
}

Events Referee::playAgain()
{
    // If the peer has asked already, the new game begins here; otherwise its later ask arrives as
    // RematchAgreed and react calls newGame.
    if (mode() == Mode::SinglePlayer || session_.offerRematch())
        return newGame();
    return {event::WaitingForAnswer{}};
}

Events Referee::newGame()
{
    // Mode and name are copied first because the assignment below wipes them. The match is
    // assigned in place, as the session goes on referring to the same object.
    const Mode mode = match_.mode();
    const std::u32string opponent = match_.opponentName();
    match_ = Match(random_);
    game_ = {};
    if (mode == Mode::SinglePlayer) {
        match_.startAgainstComputer(computerLevel_); // a new computer fleet, at the level chosen by now
    } else {
        match_.setMode(Mode::Network);
        match_.setOpponentName(opponent);
        session_.newGame();
    }
    return {event::NewGame{}};
}

std::optional<Events> Referee::take(net::Link::Clock now)
{
    const std::optional<Reaction> reaction = connection_.next(now);
    // No value means no message waits; an empty list means one was taken but has nothing to show,
    // so a caller draining messages must not stop at it.
    if (!reaction)
        return std::nullopt;
    return react(*reaction);
}

Events Referee::react(const Reaction& reaction)
{
    using namespace reaction;
    // One overload for each alternative of Reaction: a new alternative without its own fails to
    // compile. Being local to a member function, Judge may call the referee's private methods.
    struct Judge {
        Referee& referee;
        Events operator()(const Ignored&) const { return {}; }
        Events operator()(const ClientArrived&) const { return {event::PeerArrived{}, event::NameWanted{}}; }
        Events operator()(const ServerAnswered&) const { return {event::NameWanted{}}; }
        Events operator()(const PeerJoined& joined) const { return {event::PeerJoined{joined.name}}; }
        Events operator()(const OpponentFired& shot) const
        {
            Events events{event::OpponentFired{shot.cell, shot.outcome, shot.shipLength, true}};
            // After the user's last ship there is no move: the winner's list is on its way.
            if (shot.outcome != model::ShotOutcome::FleetSunk)
                events.push_back(referee.turn());
            return events;
        }
        Events operator()(const ShotAnswered& answer) const { return referee.answered(answer.cell, answer.outcome); }
        Events operator()(const OpponentReady&) const { return {event::OpponentReady{}}; }
        Events operator()(const PlayBegins&) const { return {event::PlayBegins{}, referee.turn()}; }
        Events operator()(const TurnPassed&) const { return {referee.turn()}; }
        Events operator()(const ChatLine& line) const { return {event::ChatLine{line.text}}; }
        Events operator()(const RematchAgreed&) const { return referee.newGame(); }
        Events operator()(const Defeated& defeat) const { return referee.defeat(defeat.survivors); }
    };
    return std::visit(Judge{*this}, reaction);
}

} // namespace match
