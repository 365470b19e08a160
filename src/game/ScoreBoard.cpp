/*
 * Counts the games won and lost, shows the tally on a label it does not own, and words the summary
 * of a finished game from the same counts.
 */
#include "game/ScoreBoard.h"

#include <QLabel>

namespace game {
namespace {

QString count(int number, const QString& one, const QString& many)
{
    return QString::number(number) + " " + (number == 1 ? one : many);
}

} // namespace

ScoreBoard::ScoreBoard(QLabel& label, QObject* parent) : QObject(parent), label_(label) {}

void ScoreBoard::record(bool won)
{
    // The conditional picks the counter itself, so exactly one of the two goes up.
    ++(won ? won_ : lost_);
    label_.setText("Won " + QString::number(won_) + ", lost " + QString::number(lost_));
    // Built from the label's text, so it must follow setText() or it would announce the previous
    // score.
    label_.setAccessibleName("Score: " + label_.text());
    label_.show();
}

QString ScoreBoard::summary(const QString& opponent, int shotsFired, int hits) const
{
    QString shots = "You fired no shots.";
    if (shotsFired > 0) {
        // Adding half the divisor rounds to the nearest percent: 17 hits in 40 shots give (1700 +
        // 20) / 40 = 43.
        const int share = (hits * 100 + shotsFired / 2) / shotsFired;
        shots = "You fired " + count(shotsFired, "shot", "shots") + " and hit " + QString::number(hits) + " (" +
                QString::number(share) + "%).";
    }
    return shots + "\r\nGames against " + opponent + ": " + QString::number(won_) + " won, " +
           QString::number(lost_) + " lost.";
}

} // namespace game
