/*
 * Converts the computer's levels to and from fixed words and into names for display, with one
 * table serving both directions so that they cannot disagree.
 */
#include "game/ComputerLevels.h"

namespace game {
namespace {

const std::pair<ai::Level, const char*> kWords[] = {
    {ai::Level::Easy, "easy"},
    {ai::Level::Normal, "normal"},
    {ai::Level::Hard, "hard"},
};

} // namespace

std::optional<ai::Level> ComputerLevels::fromWord(const QString& word)
{
    // The match is exact, case included: "hard" is found, while "Hard" gives nullopt.
    for (const auto& [level, known] : kWords)
        if (word == QLatin1String(known))
            return level;
    return std::nullopt;
}

QString ComputerLevels::word(ai::Level level)
{
    for (const auto& [known, word] : kWords)
        if (known == level)
            return QString::fromLatin1(word);
    return {};
}

QString ComputerLevels::computerName(ai::Level level)
{
    switch (level) {
    case ai::Level::Easy: return tr("Computer (Easy)");
    case ai::Level::Normal: return tr("Computer (Normal)");
    case ai::Level::Hard: return tr("Computer (Hard)");
    }
    return {};
}

QString ComputerLevels::scoreName(ai::Level level)
{
    // The Normal name is a fixed literal, while the others are translated and follow the language.
    return level == ai::Level::Normal ? QStringLiteral("Computer") : computerName(level);
}

} // namespace game
