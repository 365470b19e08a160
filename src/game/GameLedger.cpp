/*
 * Dates each counted game, adds it to the record and remembers its shots when it was a new best
 * win.
 */
#include "game/GameLedger.h"

#include <QDate>

#include "game/GameRecordFile.h"

namespace game {

GameLedger::GameLedger(GameRecordFile* record, QObject* parent) : QObject(parent), record_(record) {}

void GameLedger::count(match::PlayedGame game)
{
    // Cleared first, so that an earlier best win is not reported for this game.
    newBestWin_.reset();
    if (!record_)
        return;
    game.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const std::optional<match::AddedGame> added = record_->add(game);
    if (added && added->newBestWin)
        newBestWin_ = game.shots;
    emit counted();
}

} // namespace game
