/*
 * Plays whole games of the computer's aim against randomly laid-out fleets and checks both the
 * rules of its shooting and its average speed. Each game places a fleet and then fires through
 * ComputerGame, whose Turn carries the aim grid as it stood before the shot. The checks need that
 * earlier copy, because taking the shot marks the cell as known. Totals gathered over the games
 * feed the statistical bounds at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>

#include "ComputerGame.h"
#include "model/Rules.h"
#include "platform/Random.h"

using ai::ComputerAim;
using model::Cell;

namespace {

constexpr int kGames = 5000;
constexpr int kCells = model::kGridSize * model::kGridSize;

bool holdsHit(const model::Grid& aim, int x, int y)
{
    // The board check comes first because a cell one or two steps away from a border cell can lie
    // outside the grid.
    return model::onBoard(x, y) && aim.at(x, y) == ComputerAim::kHit;
}

// Two hits in a row lead up to `cell`: the only way a known cell becomes a target again.
bool endOfLineOfHits(const model::Grid& aim, Cell cell)
{
    const Cell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Cell& step : steps)
        if (holdsHit(aim, cell.x + step.x, cell.y + step.y)
            && holdsHit(aim, cell.x + 2 * step.x, cell.y + 2 * step.y))
            return true;
    return false;
}

TEST(ComputerAimSimulation, WinsEveryRandomLayoutFiringOnlyAtUnknownCellsOrLineEnds)
{
    platform::ClockRandom random;
    long totalShots = 0;
    long repeatedShots = 0;

    for (int game = 0; game < kGames; ++game) {
        ai_testing::ComputerGame play;
        model::setComputerShips(play.playerGrid, play.playerShips, random);
        std::array<int, kCells> timesFired{};
        int shots = 0;
        bool won = false;
        while (!won) {
            // The limit is tested before firing, so a game may use up to kCells shots and fails
            // when it needs one more.
            ASSERT_LT(shots, kCells) << "game " << game << " lasts more than " << kCells << " shots";
            const ai_testing::Turn turn = play.fire(random);
            ++shots;
            won = turn.outcome == model::ShotOutcome::FleetSunk;
            const Cell cell = turn.cell;
            const std::int16_t known = turn.aimBefore.at(cell.x, cell.y);
            if (turn.drawnAtRandom) {
                ASSERT_EQ(known, ComputerAim::kUnknown) << "random shot at a known cell, game " << game;
            }
            // The count goes up whether or not the cell is new; only a second or later shot at it
            // goes on to the stricter checks below.
            if (timesFired[cell.x + model::kGridSize * cell.y]++ == 0)
                continue;
            ++repeatedShots;
            ASSERT_FALSE(turn.drawnAtRandom);
            ASSERT_EQ(known, ComputerAim::kCandidate);
            ASSERT_TRUE(endOfLineOfHits(turn.aimBefore, cell))
                << "cell (" << cell.x << "," << cell.y << ") fired at again, game " << game;
            ASSERT_EQ(turn.outcome, model::ShotOutcome::Miss);
        }
        totalShots += shots;
    }

    const double meanShots = static_cast<double>(totalShots) / kGames;
    const double repeatsPerGame = static_cast<double>(repeatedShots) / kGames;
    std::cout << "[ stats    ] mean shots to win " << meanShots << ", repeated shots per game "
              << repeatsPerGame << " over " << kGames << " games\n";
    RecordProperty("meanShotsToWin", std::to_string(meanShots));
    // Wide bands: a hunt that loses its way shows up as a far larger mean.
    EXPECT_GT(meanShots, 50.0);
    EXPECT_LT(meanShots, 66.0);
    EXPECT_LT(repeatsPerGame, 1.0);
}

} // namespace
