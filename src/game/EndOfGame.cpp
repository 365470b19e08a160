/*
 * Counts a finished game in the score, then hands the queue a box whose follow-up depends on
 * over.after: nothing further, the end through screens_, or a question whose yes starts another
 * game. The answer comes back through a callback that holds this, so the object must still exist
 * when the box is answered.
 */
#include "game/EndOfGame.h"

#include "game/ComputerLevels.h"
#include "game/EventQueue.h"
#include "game/GameLedger.h"
#include "game/views/ScoreBoard.h"
#include "game/Screens.h"
#include "match/Referee.h"

namespace game {

EndOfGame::EndOfGame(match::Referee& referee, ScoreBoard& score, const GameLedger& ledger, EventQueue& queue,
                     Screens& screens)
    : referee_(referee), score_(score), ledger_(ledger), queue_(queue), screens_(screens)
{
}

void EndOfGame::show(const match::event::GameOver& over)
{
    score_.record(opponent(), over.won);
    const QString summary = this->summary();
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

QString EndOfGame::opponent() const
{
    if (referee_.mode() == match::Mode::SinglePlayer)
        return ComputerLevels::scoreName(referee_.match().computerLevel());
    return QString::fromStdU32String(referee_.opponentName());
}

QString EndOfGame::summary() const
{
    const match::Match& game = referee_.match();
    QString summary = score_.summary(game.shotsFired(), game.hits());
    // An empty newBestWin adds no line. Otherwise tr puts the number of shots in place of %n, and
    // arg then puts the opponent's name in place of %1.
    if (const std::optional<int> best = ledger_.newBestWin())
        summary += "\r\n" + tr("Your best game against %1: %n shots.", nullptr, *best).arg(opponent());
    return summary;
}

} // namespace game
