#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/Grid.h"
#include "model/Shot.h"
#include "model/Ship.h"

namespace match {

// What a message of the peer's means for the window, once the session has taken
// it into account. Each names what the window shows; nothing here is left to decide.
namespace reaction {

struct Ignored {};                // nothing to show: out of turn, unknown, or an answer to nothing
struct ClientArrived {};          // server: the client is here; show placement, then ask the user's name
struct ServerAnswered {};         // client: the server has answered; ask the user's name
struct PeerJoined {               // the opponent's name
    std::u32string name;
};
struct OpponentFired {            // the opponent's shot landed on the user's fleet, answered
    model::Cell cell;
    model::ShotOutcome outcome;
    int shipLength;               // of the ship hit; 0 for a miss
};
struct ShotAnswered {             // the answer to the user's shot
    model::Cell cell;
    model::ShotOutcome outcome;
};
struct OpponentReady {};          // the opponent pressed Start first
struct PlayBegins {};             // the opponent pressed Start second: play begins, the opponent moves
struct TurnPassed {};             // the first move goes to the server after all
struct ChatLine {
    std::u32string text;
};
struct RematchAgreed {};          // both players want another game: it begins
struct Defeated {                 // the game is lost; the winner's ships that still float, if it said
    std::vector<model::Ship> survivors;
};

} // namespace reaction

using Reaction = std::variant<reaction::Ignored, reaction::ClientArrived, reaction::ServerAnswered,
                              reaction::PeerJoined, reaction::OpponentFired, reaction::ShotAnswered,
                              reaction::OpponentReady, reaction::PlayBegins, reaction::TurnPassed,
                              reaction::ChatLine, reaction::RematchAgreed, reaction::Defeated>;

} // namespace match
