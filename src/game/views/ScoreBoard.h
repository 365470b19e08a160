#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace game {

// The score of this run against one opponent: games won and lost, shown above
// the own board from the end of the first game on, and what the end of a game
// says of it and of the user's shots. Another opponent (the computer at
// another level) starts a score of its own.
class ScoreBoard : public QObject {
    Q_OBJECT
public:
    ScoreBoard(QLabel& label, QObject* parent);

    void record(const QString& opponent, bool won);
    // "You fired 40 shots and hit 20 of them (50%)." and the score so far.
    QString summary(int shotsFired, int hits) const;

private:
    QLabel& label_;
    QString opponent_;
    int won_ = 0;
    int lost_ = 0;
};

} // namespace game
