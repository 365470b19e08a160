#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ai/Level.h"
#include "match/ConnectionRules.h"
#include "match/Event.h"
#include "match/GameRecord.h"
#include "match/Match.h"
#include "match/NetworkSession.h"
#include "match/Reaction.h"

namespace platform {
class Random;
}

namespace match {

// Decides everything of a game, in both modes: whose move it is (the computer's
// once the user's shot has been shown), whether a shot may be fired now, won
// and lost, what comes after a game and the next one. Owns the game in progress,
// the network session that plays on it and the rules of its connection. The
// window asks and forwards; each answer is the events it shows, in order.
class Referee {
public:
    Referee(platform::Random& random, net::LinkSettings wire, net::Link::Write write);

    const Match& match() const { return match_; }
    Mode mode() const { return match_.mode(); }
    NetworkSession& session() { return session_; }
    const NetworkSession& session() const { return session_; }
    ConnectionRules& connection() { return connection_; }
    const std::u32string& opponentName() const { return match_.opponentName(); }

    // Before a game: the kind chosen, and a game against the computer begun at
    // the level chosen.
    void chooseMode(Mode mode) { match_.setMode(mode); }
    void startAgainstComputer() { match_.startAgainstComputer(computerLevel_); }
    // The computer's level from the next game against it on: a game in
    // progress keeps its own.
    void chooseComputerLevel(ai::Level level) { computerLevel_ = level; }

    // Placement, by the match's rules.
    Placement placeShip(model::Cell head, int direction, int length);
    std::optional<model::Ship> removeShipAt(model::Cell cell);

    // The user's side.
    Events start(); // Start pressed: the fleet is placed
    bool mayFire() const;
    Events fire(model::Cell cell);
    // The user's shot has been shown landing: against the computer, the sinking
    // is told, and the computer's turn comes or the game ends.
    Events shotShown();
    // The computer's move, once what came before it has been shown.
    Events computersTurn();
    void introduce(const std::u32string& name) { session_.introduce(name); }
    void chat(const std::u32string& line) { session_.chat(line); }
    // The user wants another game after this one.
    Events playAgain();

    // Each game's end as the rules decided it, or a game left unfinished, told
    // at once, whether or not what the window shows of it is ever shown. The
    // date is the teller's to fill in.
    void onGameCounted(std::function<void(const PlayedGame&)> counted) { counted_ = std::move(counted); }
    // The game ends before its rules end it (New Game, the window closed, the
    // connection given up, the peer gone): a game in play is left unfinished,
    // or lost if the user's last ship is down. A game not yet begun, or over,
    // ends nothing.
    void leave();

    // The peer's side: the next of its messages that wait, none when none does,
    // each taken against the state the one before it left.
    std::optional<Events> take(net::Link::Clock now);

private:
    Events react(const Reaction& reaction);
    Event turn() const;
    Events answered(model::Cell cell, model::ShotOutcome outcome);
    Events defeat(std::vector<model::Ship> survivors);
    Events gameOver(bool won);
    Events newGame();
    bool inPlay() const;
    void count(Outcome outcome);

    platform::Random& random_;
    Match match_;
    NetworkSession session_;
    ConnectionRules connection_{session_};
    // What the referee knows of one game beyond the match, made afresh for each.
    struct GameFlags {
        std::optional<model::ShotOutcome> landing; // the user's shot at the computer, until shown
        bool computersTurn = false;                // ... and shown: the computer moves next
        bool begun = false;                        // against the computer: Start pressed
        bool over = false;                         // ended, by the rules or left, and counted
    };
    GameFlags game_;
    ai::Level computerLevel_ = ai::Level::Normal;
    std::function<void(const PlayedGame&)> counted_;
};

} // namespace match
