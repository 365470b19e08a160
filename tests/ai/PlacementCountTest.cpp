#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "HiddenFleet.h"
#include "ai/HardAim.h"
#include "ai/PlacementCount.h"
#include "ai/Sea.h"
#include "platform/Random.h"

// The Hard computer's counting, against a brute force on smaller seas: every set
// of cells of a ship's length is tried, kept if the cells make a straight unbroken
// line that agrees with the answers, and compared cell by cell.

using model::Cell;

namespace {

using Cells = std::vector<Cell>;

bool straightAndUnbroken(const Cells& cells)
{
    bool sameRow = true, sameColumn = true;
    for (const Cell& cell : cells) {
        sameRow = sameRow && cell.y == cells.front().y;
        sameColumn = sameColumn && cell.x == cells.front().x;
    }
    if (!sameRow && !sameColumn)
        return false;
    // Taken in the board's order, each cell follows the one before it.
    for (std::size_t k = 1; k < cells.size(); ++k)
        if (std::abs(cells[k].x - cells[k - 1].x) + std::abs(cells[k].y - cells[k - 1].y) != 1)
            return false;
    return true;
}

int distance(const Cells& a, const Cells& b)
{
    int nearest = 100;
    for (const Cell& p : a)
        for (const Cell& q : b)
            nearest = std::min(nearest, std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)));
    return nearest;
}

// A ship on these cells agrees with the sea: no cell is water or sunk, and every
// known ship cell (hit or sunk) it does not cover is two cells away or more.
bool agreesByHand(const ai::Sea& sea, const Cells& cells)
{
    for (const Cell& cell : cells)
        if (sea.at(cell) == ai::Sea::Mark::Water || sea.at(cell) == ai::Sea::Mark::Sunk)
            return false;
    for (int y = 0; y < sea.size(); ++y)
        for (int x = 0; x < sea.size(); ++x) {
            const ai::Sea::Mark mark = sea.at({x, y});
            const bool known = mark == ai::Sea::Mark::Hit || mark == ai::Sea::Mark::Sunk;
            if (known && distance(cells, {{x, y}}) == 1)
                return false;
        }
    return true;
}

// Every line of `length` cells on the sea that agrees with it, from all sets of
// that many cells.
std::vector<Cells> everyAgreeingLine(const ai::Sea& sea, int length)
{
    const int cellCount = sea.size() * sea.size();
    std::vector<Cells> lines;
    std::vector<int> pick(length);
    for (int k = 0; k < length; ++k)
        pick[k] = k;
    while (true) {
        Cells cells;
        for (int index : pick)
            cells.push_back({index % sea.size(), index / sea.size()});
        if (straightAndUnbroken(cells) && agreesByHand(sea, cells))
            lines.push_back(cells);
        // The next set of indices, in increasing order.
        int k = length - 1;
        while (k >= 0 && pick[k] == cellCount - length + k)
            --k;
        if (k < 0)
            return lines;
        ++pick[k];
        for (int j = k + 1; j < length; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

bool coversAHit(const ai::Sea& sea, const Cells& cells)
{
    for (const Cell& cell : cells)
        if (sea.at(cell) == ai::Sea::Mark::Hit)
            return true;
    return false;
}

ai::LengthPlacements countByHand(const ai::Sea& sea, int length)
{
    ai::LengthPlacements tally;
    for (const Cells& line : everyAgreeingLine(sea, length)) {
        const bool overHit = sea.unsunkHits() > 0 && coversAHit(sea, line);
        ++tally.total;
        tally.overHits += overHit;
        for (const Cell& cell : line) {
            ++tally.cells[ai::cellIndex(cell)];
            tally.cellsOverHits[ai::cellIndex(cell)] += overHit;
        }
    }
    return tally;
}

// The scores as cellScores defines them, placement by placement.
ai::CellScores scoresByHand(const ai::Sea& sea)
{
    std::vector<Cells> lines[ai::kLongestShip + 1];
    for (int length = 1; length <= ai::kLongestShip; ++length)
        if (sea.afloat()[length] > 0)
            lines[length] = everyAgreeingLine(sea, length);
    ai::CellScores scores{};
    const ai::ShipCounts& afloat = sea.afloat();
    for (int length = 1; length <= ai::kLongestShip; ++length) {
        for (const Cells& line : lines[length]) {
            if (afloat[length] == 0 || (sea.unsunkHits() > 0 && !coversAHit(sea, line)))
                continue;
            double weight = afloat[length];
            for (int other = 1; other <= ai::kLongestShip; ++other) {
                const int others = afloat[other] - (other == length);
                if (others <= 0 || lines[other].empty())
                    continue;
                int meeting = 0;
                for (const Cells& otherLine : lines[other])
                    meeting += distance(line, otherLine) <= 1;
                const double room = 1.0 - static_cast<double>(meeting) / static_cast<double>(lines[other].size());
                for (int n = 0; n < others; ++n)
                    weight *= room;
            }
            for (const Cell& cell : line)
                scores[ai::cellIndex(cell)] += weight;
        }
    }
    return scores;
}

// Compared for the lengths of the fleet the sea began with (an enumeration of
// every set of four cells takes long).
void expectCountsAsByHand(const ai::Sea& sea, const ai::ShipCounts& fleet)
{
    const ai::PlacementCounts counts = ai::countPlacements(sea);
    for (int length = 1; length <= ai::kLongestShip; ++length) {
        if (fleet[length] == 0)
            continue;
        SCOPED_TRACE(length);
        const ai::LengthPlacements byHand = countByHand(sea, length);
        ASSERT_EQ(counts[length].total, byHand.total);
        ASSERT_EQ(counts[length].overHits, byHand.overHits);
        ASSERT_EQ(counts[length].cells, byHand.cells);
        ASSERT_EQ(counts[length].cellsOverHits, byHand.cellsOverHits);
    }
    const ai::CellScores scores = ai::cellScores(sea);
    const ai::CellScores byHand = scoresByHand(sea);
    for (int index = 0; index < ai::kCells; ++index)
        ASSERT_NEAR(scores[index], byHand[index], 1e-9 * (1 + std::abs(byHand[index]))) << "cell " << index;
}

struct SmallSea {
    const char* name;
    int size;
    ai::ShipCounts fleet;
    int games;
};

void PrintTo(const SmallSea& sea, std::ostream* out)
{
    *out << sea.name;
}

class CountingAgainstBruteForce : public ::testing::TestWithParam<SmallSea> {};

// Whole games of the Hard shooter on the smaller sea; the counting is compared
// before every shot, and the true place of each ship afloat is always counted.
TEST_P(CountingAgainstBruteForce, AgreesBeforeEveryShotOfWholeGames)
{
    const SmallSea& small = GetParam();
    platform::ClockRandom random{[] { return std::uint64_t{77}; }};
    for (int game = 0; game < small.games; ++game) {
        SCOPED_TRACE(game);
        ai_testing::HiddenFleet hidden = ai_testing::HiddenFleet::atRandom(small.size, small.fleet, random);
        ai::HardAim hard{ai::Sea(small.size, small.fleet)};
        for (int shot = 0; !hidden.allSunk(); ++shot) {
            ASSERT_LT(shot, small.size * small.size);
            ASSERT_NO_FATAL_FAILURE(expectCountsAsByHand(hard.sea(), small.fleet));
            for (const auto& ship : hidden.ships)
                if (!ship.sunk()) {
                    const Cell head = ship.cells.front();
                    const int length = static_cast<int>(ship.cells.size());
                    const bool across = length == 1 || ship.cells[1].y == head.y;
                    EXPECT_TRUE(ai::agrees(hard.sea(), ai::Placement{head, across, length}))
                        << "a ship afloat at (" << head.x << "," << head.y << ") is not counted";
                }
            const Cell cell = hard.takeShot(random);
            ASSERT_TRUE(hard.sea().isOpen(cell));
            hard.learn(cell, hidden.answer(cell));
        }
        EXPECT_TRUE(hard.sea().fleetSunk());
    }
}

INSTANTIATE_TEST_SUITE_P(Seas, CountingAgainstBruteForce,
                         ::testing::Values(SmallSea{"FiveByFiveThreeTwoOne", 5, {0, 1, 1, 1, 0}, 6},
                                           SmallSea{"FiveByFiveFourAndTwoSingles", 5, {0, 2, 0, 0, 1}, 4},
                                           SmallSea{"SixBySixThreeTwosAndTwoSingles", 6, {0, 2, 3, 0, 0}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Counting, AnEmptySeaCountsEveryPlacement)
{
    const ai::Sea sea(5, {0, 1, 1, 1, 1});
    const ai::PlacementCounts counts = ai::countPlacements(sea);
    EXPECT_EQ(counts[1].total, 25);
    EXPECT_EQ(counts[2].total, 2 * 5 * 4);
    EXPECT_EQ(counts[3].total, 2 * 5 * 3);
    EXPECT_EQ(counts[4].total, 2 * 5 * 2);
    // A corner lies under one placement across and one down of each length.
    EXPECT_EQ(counts[3].cells[ai::cellIndex({0, 0})], 2);
    EXPECT_EQ(counts[3].cells[ai::cellIndex({2, 2})], 6);
    EXPECT_EQ(counts[1].overHits, 0);
}

TEST(Counting, AHitLeavesOnlyPlacementsOverItOrClearOfIt)
{
    ai::Sea sea(5, {0, 0, 1, 0, 0});
    sea.record({2, 2}, model::ShotOutcome::Wound);
    const ai::PlacementCounts counts = ai::countPlacements(sea);
    const ai::LengthPlacements& twos = counts[2];
    EXPECT_EQ(twos.overHits, 4); // the hit with one of its four neighbours
    EXPECT_EQ(twos.cellsOverHits[ai::cellIndex({2, 1})], 1);
    EXPECT_EQ(twos.cellsOverHits[ai::cellIndex({3, 3})], 0) << "a corner of a hit is water";
    EXPECT_EQ(twos.cells[ai::cellIndex({2, 0})], 2) << "only across the top row: down it would touch the hit";
}

} // namespace
