/*
 * Converts the record of games to JSON and back. Reading checks each figure and gives up on the
 * whole record at the first one that does not fit, so a caller gets all opponents or none. Both
 * directions walk the same table of counts, which keeps keys and fields paired.
 */
#include "game/GameRecordJson.h"

#include "game/ComputerLevels.h"

#include <QJsonArray>
#include <QString>
#include <cmath>
#include <utility>

namespace game {
namespace {

// The largest whole number a JSON reader is sure to hold exactly (2^53).
constexpr double kLargestExact = 9007199254740992.0;

// Member pointers tie each key to its field. A row added here is written from then on and also
// required when reading, so files without that key would be refused.
const std::pair<const char*, std::int64_t match::Tally::*> kCounts[] = {
    {"won", &match::Tally::won},       {"lost", &match::Tally::lost},     {"unfinished", &match::Tally::unfinished},
    {"shots", &match::Tally::shots},   {"hits", &match::Tally::hits},     {"streak", &match::Tally::streak},
    {"longestStreak", &match::Tally::longestStreak},
};

QJsonObject opponentToJson(const match::Opponent& opponent)
{
    if (!opponent.isComputer())
        return {{"player", QString::fromStdU32String(opponent.name())}};
    return {{"computer", ComputerLevels::word(opponent.level())}};
}

std::optional<match::Opponent> opponentFromJson(const QJsonObject& entry)
{
    const QJsonValue computer = entry.value("computer");
    const QJsonValue player = entry.value("player");
    if (player.isString() && computer.isUndefined())
        return match::Opponent::player(player.toString().toStdU32String());
    // Reached when the player is not a string or stands beside a computer; either way the entry
    // does not name one opponent.
    if (!player.isUndefined())
        return std::nullopt;
    if (const std::optional<ai::Level> level = ComputerLevels::fromWord(computer.toString()))
        return match::Opponent::computer(*level);
    return std::nullopt;
}

std::optional<std::int64_t> countFromJson(const QJsonValue& value)
{
    // Anything but a number becomes -1, so a missing or text value fails with the negative ones. 3
    // passes; 2.5 fails because cutting it gives 2.
    const double number = value.toDouble(-1);
    if (number < 0 || number > kLargestExact || number != std::trunc(number))
        return std::nullopt;
    return std::int64_t(number);
}

std::optional<match::Tally> tallyFromJson(const QJsonObject& entry)
{
    match::Tally tally;
    for (const auto& [key, count] : kCounts) {
        const std::optional<std::int64_t> read = countFromJson(entry.value(key));
        if (!read)
            return std::nullopt;
        tally.*count = *read;
    }
    // A best win may be missing, but one that is there needs both a valid count of shots and a
    // date string.
    if (const QJsonValue best = entry.value("bestWin"); !best.isUndefined()) {
        const std::optional<std::int64_t> shots = countFromJson(best["shots"]);
        if (!shots || !best["date"].isString())
            return std::nullopt;
        tally.bestWin = match::BestWin{*shots, best["date"].toString().toStdString()};
    }
    // Figures that are valid one by one can still contradict each other, so the tally is judged as
    // a whole.
    if (!tally.consistent())
        return std::nullopt;
    return tally;
}

} // namespace

QJsonObject recordToJson(const match::GameRecord& record)
{
    QJsonArray opponents;
    for (const auto& [opponent, tally] : record.tallies()) {
        QJsonObject entry = opponentToJson(opponent);
        for (const auto& [key, count] : kCounts)
            entry.insert(key, qint64(tally.*count));
        // Left out when there is none, which the reader takes as no best win.
        if (tally.bestWin)
            entry.insert("bestWin", QJsonObject{{"shots", qint64(tally.bestWin->shots)},
                                                {"date", QString::fromStdString(tally.bestWin->date)}});
        opponents.append(entry);
    }
    return {{"opponents", opponents}};
}

std::optional<match::GameRecord> recordFromJson(const QJsonObject& contents)
{
    const QJsonValue opponents = contents.value("opponents");
    if (opponents.isUndefined())
        return match::GameRecord();
    if (!opponents.isArray())
        return std::nullopt;
    match::GameRecord::Tallies tallies;
    for (const QJsonValue& value : opponents.toArray()) {
        const std::optional<match::Opponent> opponent = opponentFromJson(value.toObject());
        const std::optional<match::Tally> tally = tallyFromJson(value.toObject());
        // The emplace reports false for an opponent already in the map, so a second entry for the
        // same one refuses the record instead of being dropped.
        if (!opponent || !tally || !tallies.emplace(*opponent, *tally).second)
            return std::nullopt;
    }
    return match::GameRecord(std::move(tallies));
}

} // namespace game
