#pragma once

#include <QCoreApplication>

#include "match/Event.h"

namespace match {
class Referee;
}

namespace game {

class EventQueue;
class GameLedger;
class ScoreBoard;
class Screens;

// The end of a game: counted in the score, then the summary of the user's shots
// (and a new best win, if it was one) with the question of another game, or
// alone before the program ends or waits.
class EndOfGame {
    Q_DECLARE_TR_FUNCTIONS(EndOfGame)

public:
    EndOfGame(match::Referee& referee, ScoreBoard& score, const GameLedger& ledger, EventQueue& queue, Screens& screens);

    // Its boxes among the game's events; another game follows a yes.
    void show(const match::event::GameOver& over);

private:
    // The opponent as the score names it.
    QString opponent() const;
    QString summary() const;

    match::Referee& referee_;
    ScoreBoard& score_;
    const GameLedger& ledger_;
    EventQueue& queue_;
    Screens& screens_;
};

} // namespace game
