#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "ai/Level.h"

namespace game {

// The computer's levels as the command line, the settings and the record of games
// write them ("easy", "normal", "hard", never translated), and as a player reads them.
class ComputerLevels {
    Q_DECLARE_TR_FUNCTIONS(ComputerLevels)

public:
    static std::optional<ai::Level> fromWord(const QString& word);
    static QString word(ai::Level level);
    // The computer named with its level: "Computer (Hard)".
    static QString computerName(ai::Level level);
    // The opponent as the score names it: the computer at Normal is simply
    // "Computer", as it always was.
    static QString scoreName(ai::Level level);
};

} // namespace game
