#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "match/GameRecord.h"

namespace game {

class GameRecordFile;

// Each game the referee counts goes into the record of games, dated today; the
// end of the game then says whether it was a new best win.
class GameLedger : public QObject {
    Q_OBJECT
public:
    // No record (most tests): nothing is kept and no win is a best.
    GameLedger(GameRecordFile* record, QObject* parent);

    void count(match::PlayedGame game);
    // The shots of the game counted last, when it was the best win against its
    // opponent so far.
    std::optional<int> newBestWin() const { return newBestWin_; }

signals:
    void counted();

private:
    GameRecordFile* record_;
    std::optional<int> newBestWin_;
};

} // namespace game
