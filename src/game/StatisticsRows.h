#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "game/views/StatisticsWindow.h"
#include "match/GameRecord.h"

namespace game {

// The record as the Statistics window's rows, in the player's language.
class StatisticsRows {
    Q_DECLARE_TR_FUNCTIONS(StatisticsRows)

public:
    // The computer by level first, then the players by name.
    static std::vector<StatisticsRow> of(const match::GameRecord& record);
    // "Computer (Easy)" and the like, or a network player's name as it gave it.
    static QString opponentName(const match::Opponent& opponent);

private:
    static QString hitRate(const match::Tally& tally);
    static QString bestWin(const match::Tally& tally);
};

} // namespace game
