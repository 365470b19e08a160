/*
 * Each game is added to the running figures of its opponent, which keep fixed relations to one
 * another. add() refuses a bad game before it touches the map, then updates one tally; the
 * constructor takes figures read back and throws if one tally breaks those relations.
 */
#include "match/GameRecord.h"

#include <algorithm>
#include <stdexcept>

namespace match {

bool Tally::consistent() const
{
    const bool counts = won >= 0 && lost >= 0 && unfinished >= 0 && played() > 0 && hits >= 0 && hits <= shots;
    const bool streaks = streak >= 0 && streak <= longestStreak && longestStreak <= won;
    // A best win exists exactly when a game was won, and its shots are part of the total.
    const bool best = bestWin.has_value() == (won > 0) && (!bestWin || (bestWin->shots >= 0 && bestWin->shots <= shots));
    return counts && streaks && best;
}

GameRecord::GameRecord(Tallies tallies) : tallies_(std::move(tallies))
{
    if (!std::all_of(tallies_.begin(), tallies_.end(), [](const auto& entry) { return entry.second.consistent(); }))
        throw std::invalid_argument("a game record of figures that no games add up to");
}

AddedGame GameRecord::add(const PlayedGame& game)
{
    if (game.shots < 0 || game.hits < 0 || game.hits > game.shots)
        throw std::invalid_argument("a game of " + std::to_string(game.shots) + " shots and " +
                                    std::to_string(game.hits) + " hits");
    // A new opponent gets a zeroed tally here, so the check comes first: a refused game would
    // otherwise leave an entry with nothing played, which consistent() rejects.
    Tally& tally = tallies_[game.opponent];
    tally.shots += game.shots;
    tally.hits += game.hits;
    AddedGame added;
    switch (game.outcome) {
    case Outcome::Won:
        ++tally.won;
        ++tally.streak;
        tally.longestStreak = std::max(tally.longestStreak, tally.streak);
        added.newBestWin = !tally.bestWin || game.shots < tally.bestWin->shots;
        if (added.newBestWin)
            tally.bestWin = BestWin{game.shots, game.date};
        break;
    case Outcome::Lost:
        ++tally.lost;
        tally.streak = 0;
        break;
    case Outcome::Unfinished:
        ++tally.unfinished;
        tally.streak = 0;
        break;
    }
    return added;
}

} // namespace match
