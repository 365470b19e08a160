#pragma once

#include <QCoreApplication>

#include "match/Event.h"

namespace match {
class Referee;
}

namespace game {

class EventQueue;
class ScoreBoard;
class Screens;

// The end of a game: counted in the score, then the summary of the user's shots
// with the question of another game, or alone before the program ends or waits.
class EndOfGame {
    Q_DECLARE_TR_FUNCTIONS(EndOfGame)

public:
    EndOfGame(match::Referee& referee, ScoreBoard& score, EventQueue& queue, Screens& screens);

    // Its boxes among the game's events; another game follows a yes.
    void show(const match::event::GameOver& over);

private:
    match::Referee& referee_;
    ScoreBoard& score_;
    EventQueue& queue_;
    Screens& screens_;
};

} // namespace game
