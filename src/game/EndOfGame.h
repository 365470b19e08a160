#pragma once

#include <QCoreApplication>

#include "match/Event.h"

namespace match {
class Referee;
}

namespace platform {
class Dialogs;
}

namespace game {

class ScoreBoard;
class Screens;

// The end of a game: counted in the score, then the summary of the user's shots
// with the question of another game, or alone before the program ends or waits.
class EndOfGame {
    Q_DECLARE_TR_FUNCTIONS(EndOfGame)

public:
    EndOfGame(match::Referee& referee, ScoreBoard& score, platform::Dialogs& dialogs, Screens& screens);

    // What follows the user's answer, if anything.
    match::Events show(const match::event::GameOver& over);

private:
    match::Referee& referee_;
    ScoreBoard& score_;
    platform::Dialogs& dialogs_;
    Screens& screens_;
};

} // namespace game
