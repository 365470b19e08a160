/*
 * Turns the record of games into display text, one row for each opponent in the order tallies()
 * gives them. Numbers and dates follow the player's locale, and sentences go through tr().
 */
#include "game/StatisticsRows.h"

#include "game/ComputerLevels.h"

#include <QDate>
#include <QLocale>

namespace game {
namespace {

// Groups digits as the locale does, for instance 12,345 in US English.
QString count(std::int64_t n)
{
    return QLocale().toString(qlonglong(n));
}

// The date in the player's own short form; as it was written if it is not one.
QString shownDate(const std::string& iso)
{
    // Kept so that text that does not parse as an ISO date can be shown unchanged.
    const QString written = QString::fromStdString(iso);
    const QDate date = QDate::fromString(written, Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : written;
}

} // namespace

std::vector<StatisticsRow> StatisticsRows::of(const match::GameRecord& record)
{
    std::vector<StatisticsRow> rows;
    for (const auto& [opponent, tally] : record.tallies())
        rows.push_back({opponentName(opponent), count(tally.played()), count(tally.won), count(tally.lost),
                        count(tally.unfinished), hitRate(tally), bestWin(tally), count(tally.streak),
                        count(tally.longestStreak)});
    return rows;
}

QString StatisticsRows::opponentName(const match::Opponent& opponent)
{
    if (!opponent.isComputer())
        return QString::fromStdU32String(opponent.name());
    return ComputerLevels::computerName(opponent.level());
}

QString StatisticsRows::hitRate(const match::Tally& tally)
{
    // Without shots there is no rate, and the division below would be by zero.
    if (tally.shots == 0)
        return tr("no shots");
    // Rounded to the nearest percent by adding half the divisor: 2 hits in 3 shots give (200 + 1)
    // / 3 = 67.
    const std::int64_t share = (tally.hits * 100 + tally.shots / 2) / tally.shots;
    // tr() fills in %n and picks the plural form by it; arg() then fills %1 and %2.
    return tr("%1% (%2 of %n shots)", nullptr, int(tally.shots)).arg(count(share), count(tally.hits));
}

QString StatisticsRows::bestWin(const match::Tally& tally)
{
    if (!tally.bestWin)
        return tr("none");
    return tr("%n shots, %1", nullptr, int(tally.bestWin->shots)).arg(shownDate(tally.bestWin->date));
}

} // namespace game
