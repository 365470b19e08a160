#include "game/EndOfGame.h"

#include "game/EventQueue.h"
#include "game/views/ScoreBoard.h"
#include "game/Screens.h"
#include "match/Referee.h"

namespace game {

EndOfGame::EndOfGame(match::Referee& referee, ScoreBoard& score, EventQueue& queue, Screens& screens)
    : referee_(referee), score_(score), queue_(queue), screens_(screens)
{
}

void EndOfGame::show(const match::event::GameOver& over)
{
    score_.record(over.won);
    const match::Match& game = referee_.match();
    const QString summary =
        score_.summary(QString::fromStdU32String(referee_.opponentName()), game.shotsFired(), game.hits());
    switch (over.after) {
    case match::AfterGame::SummaryThenWait:
        queue_.message(summary);
        return;
    case match::AfterGame::SummaryThenEnd:
        queue_.message(summary, [this] { screens_.endGame(); });
        return;
    case match::AfterGame::AskAgain:
        queue_.ask(summary + "\r\n\r\n" + tr("Play again?"), [this](bool yes) {
            if (yes)
                queue_.showNext(referee_.playAgain());
            else
                screens_.endGame();
        });
        return;
    }
}

} // namespace game
