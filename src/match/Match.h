#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ai/Computer.h"
#include "ai/Level.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Shot.h"

namespace platform {
class Random;
}

namespace match {

enum class Mode { SinglePlayer, Network };

// What came of putting a ship on the own board.
enum class Placement {
    Placed,
    Invalid,     // it would touch or overlap another ship
    OutOfBounds, // it runs off the board
    NoneLeft,    // every ship of that length is on the board already
};

// What the user's shot at the computer's fleet did.
enum class UserShot { AlreadyFired, Miss, Hit, Sinks };

// What the user knows of a cell of each board.
enum class OwnCell { Empty, Ship, Miss, BurningShip };
enum class TargetCell { Unknown, Miss, Hit, Sunk };

struct ComputerShot {
    model::Cell cell;
    model::ShotOutcome outcome;
    int shipLength; // of the ship hit; 0 for a miss
};

// One game from the user's side: the boards and fleets, whose move it is and the
// user's last shot, with the rules of placement and of a game against the computer.
// It decides; it draws nothing. The network session (NetworkSession) plays the
// other kind of game on it. Each game is a Match of its own, assigned over the
// one before, so whoever holds on to the match holds the game in progress.
class Match {
public:
    explicit Match(platform::Random& random);

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    const std::u32string& opponentName() const { return opponentName_; }
    void setOpponentName(std::u32string name) { opponentName_ = std::move(name); }

    // Placement on the own board.
    static int fleetCount(int length); // how many ships of a length a fleet has
    int shipsLeft(int length) const;
    Placement placeShip(model::Cell head, int direction, int length);
    // Takes off the ship that covers the cell; the ship it was, if any.
    std::optional<model::Ship> removeShipAt(model::Cell cell);
    bool fleetComplete() const { return ownFleet_.allSet(); }

    // A game against the computer.
    // The computer, at a level, lays out its fleet.
    void startAgainstComputer(ai::Level level);
    void startPlay();            // the user has the first move
    UserShot fireAtComputer(model::Cell cell);
    // The computer's move: where it fired and what that did to the user's fleet.
    ComputerShot computerShoots();
    bool computerFleetSunk() const { return computerFleet_.allDead(); }

    // Whose move it is. Before play in a network game the two flags say who is
    // ready: yourMove that the user pressed Start, opponentsMove that the
    // opponent said it is ready.
    bool yourMove() const { return yourMove_; }
    bool opponentsMove() const { return opponentsMove_; }
    void passTurn();
    void setTurn(bool yours, bool opponents);

    // The user's last shot, and whether a cell of the opponent's board was fired at.
    model::Cell lastShot() const { return lastShot_; }
    bool firedAt(model::Cell cell) const { return shotGrid_.at(cell.x, cell.y) != 0; }
    // Marks a shot of the user's; false if that cell was fired at before.
    bool markShot(model::Cell cell);
    // Remembers the cell the user aimed at last, fired or not.
    void aimAt(model::Cell cell) { lastShot_ = cell; }

    // A shot lands on the user's fleet, whoever fired it.
    model::ShotReport shotAtUser(model::Cell cell);
    // What the opponent said of the user's shot at a cell. When it sank a ship,
    // every cell of that ship is known as sunk.
    void recordAnswer(model::Cell cell, model::ShotOutcome outcome);
    // The cells of the sunk ship that covers a cell (empty if none covers it).
    std::vector<model::Cell> sunkShipAt(model::Cell cell) const;

    // The user's shots this game, and how many of them hit a ship.
    int shotsFired() const;
    int hits() const;

    OwnCell ownCell(model::Cell cell) const;
    TargetCell targetCell(model::Cell cell) const;

    const model::Grid& ownGrid() const { return ownGrid_; }
    const model::Fleet& ownFleet() const { return ownFleet_; }
    const model::Grid& computerGrid() const { return computerGrid_; }
    const model::Fleet& computerFleet() const { return computerFleet_; }
    // The computer in play (a Normal one before a game against it begins).
    const ai::Computer& computer() const { return computer_; }
    ai::Level computerLevel() const { return computer_.level(); }

private:
    std::vector<model::Cell> hitsInLineWith(model::Cell cell) const;

    platform::Random* random_;
    Mode mode_ = Mode::SinglePlayer;
    std::u32string opponentName_;
    model::Grid ownGrid_, computerGrid_, shotGrid_;
    model::Grid shotsAtUser_;  // 1 where the opponent fired
    model::Grid answers_;      // 1 a miss, 2 a hit, 3 a hit on a ship since sunk
    model::Fleet ownFleet_, computerFleet_;
    ai::Computer computer_;
    bool yourMove_ = false;
    bool opponentsMove_ = false;
    model::Cell lastShot_{0, 0};
};

} // namespace match
