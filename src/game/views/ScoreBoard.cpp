/*
 * Counts games won and lost against the current opponent and words the counts for the label and
 * for the end of a game. summary reads what record has stored, so a game must be recorded first to
 * be counted in it.
 */
#include "game/views/ScoreBoard.h"

#include <QLabel>

namespace game {

ScoreBoard::ScoreBoard(QLabel& label, QObject* parent) : QObject(parent), label_(label) {}

void ScoreBoard::record(const QString& opponent, bool won)
{
    if (opponent != opponent_) {
        opponent_ = opponent;
        won_ = lost_ = 0;
    }
    ++(won ? won_ : lost_);
    // Each count with its own plural form, as a language that counts games in
    // words needs them.
    label_.setText(tr("%1, %2", "the score: games won, then lost")
                       .arg(tr("Won %n", "games, in the score", won_), tr("lost %n", "games, in the score", lost_)));
    label_.setAccessibleName(tr("Score: %1").arg(label_.text()));
    label_.show();
}

QString ScoreBoard::summary(int shotsFired, int hits) const
{
    QString shots = tr("You fired no shots.");
    if (shotsFired > 0) {
        // Half the divisor is added so that the division rounds to the nearest per cent: 2 hits in
        // 3 shots give (200 + 1) / 3 = 67.
        const int share = (hits * 100 + shotsFired / 2) / shotsFired;
        shots = tr("You fired %n shots and hit %1 (%2%).", nullptr, shotsFired).arg(hits).arg(share);
    }
    // One arg call fills the three places together, so a "%2" inside an opponent's name stays as
    // it is.
    return shots + "\r\n" +
           tr("Games against %1: %2, %3.", "games won, then lost")
               .arg(opponent_, tr("%n won", "games, in the summary", won_), tr("%n lost", "games, in the summary", lost_));
}

} // namespace game
