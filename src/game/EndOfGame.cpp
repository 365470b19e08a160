#include "game/EndOfGame.h"

#include "game/ScoreBoard.h"
#include "game/Screens.h"
#include "match/Referee.h"
#include "platform/Dialogs.h"

namespace game {

EndOfGame::EndOfGame(match::Referee& referee, ScoreBoard& score, platform::Dialogs& dialogs, Screens& screens)
    : referee_(referee), score_(score), dialogs_(dialogs), screens_(screens)
{
}

match::Events EndOfGame::show(const match::event::GameOver& over)
{
    score_.record(over.won);
    const match::Match& game = referee_.match();
    const QString summary =
        score_.summary(QString::fromStdU32String(referee_.opponentName()), game.shotsFired(), game.hits());
    switch (over.after) {
    case match::AfterGame::SummaryThenWait:
        dialogs_.message(summary);
        return {};
    case match::AfterGame::SummaryThenEnd:
        dialogs_.message(summary);
        screens_.endProgram();
        return {};
    case match::AfterGame::AskAgain:
        break;
    }
    if (!dialogs_.ask(summary + "\r\n\r\n" + tr("Play again?")) || screens_.ending()) {
        screens_.endProgram();
        return {};
    }
    return referee_.playAgain();
}

} // namespace game
