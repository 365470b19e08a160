#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/Grid.h"
#include "model/Ship.h"
#include "model/Shot.h"

namespace match {

// What comes after a game, once its last box is shown.
enum class AfterGame {
    AskAgain,        // the summary and "Play again?"
    SummaryThenWait, // the summary; the winner waits for the loser to close (a peer that knows no second game)
    SummaryThenEnd,  // the summary; the loser's program ends (the same peer)
};

// What the window shows, as the referee decided it. The events of one decision
// are shown in their order; any of them may open a box, and none is shown once
// the program has begun to end.
namespace event {

struct NotYourMove {};        // a shot out of turn: nothing is fired
struct FiredAtAlready {       // the user keeps the move
    model::Cell cell;
};
struct YourMove {};
struct OpponentsMove {        // news: said as the news; false when the opponent's shot follows at once
    bool news;
};
struct ShotAnswered {         // the answer to the user's shot: where it landed and what it did
    model::Cell cell;
    model::ShotOutcome outcome;
};
struct ShipSunk {};           // the user's shot sank a ship
struct Won {};                // ... the last one
struct ComputersTurn {};      // the computer moves now: the window asks the referee for its move
struct OpponentFired {        // the opponent's shot landed on the user's fleet
    model::Cell cell;
    model::ShotOutcome outcome;
    int shipLength;           // of the ship hit; 0 for a miss
    bool drawn;               // false: the game ends at once, the cell is only said
};
struct Lost {                 // the user's fleet is sunk; the opponent's ships still afloat
    std::vector<model::Ship> survivors;
};
struct GameOver {             // counted in the score
    bool won;
    AfterGame after;
};
struct Abandoned {};          // the game cannot go on (the peer broke it): the program ends
struct NewGame {};            // another game: placement again
struct WaitingForAnswer {};   // the user wants another game; the opponent has not said yet
struct PeerArrived {};        // server: the client is here, placement may begin
struct NameWanted {};         // the user's name, for the opponent
struct PeerJoined {           // the opponent gave its name
    std::u32string name;
};
struct OpponentNotReady {};   // the user pressed Start first
struct OpponentReady {};      // the opponent pressed Start first
struct PlayBegins {};         // both are ready
struct ChatLine {
    std::u32string text;
};

} // namespace event

using Event = std::variant<event::NotYourMove, event::FiredAtAlready, event::YourMove, event::OpponentsMove,
                           event::ShotAnswered, event::ShipSunk, event::Won, event::ComputersTurn, event::OpponentFired, event::Lost,
                           event::GameOver, event::Abandoned, event::NewGame, event::WaitingForAnswer,
                           event::PeerArrived, event::NameWanted, event::PeerJoined, event::OpponentNotReady,
                           event::OpponentReady, event::PlayBegins, event::ChatLine>;
using Events = std::vector<Event>;

} // namespace match
