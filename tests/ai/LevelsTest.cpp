#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "HiddenFleet.h"
#include "ai/Computer.h"
#include "ai/PlacementCount.h"
#include "platform/Random.h"

// The three levels play whole games against fleets laid out as the game lays
// them out, learning only the answers. Behaviour, not figures: the benchmark
// (bench/AiLevels.cpp) measures how well each plays.

using ai::Level;
using model::Cell;
using model::ShotOutcome;

namespace {

constexpr int kCells = model::kGridSize * model::kGridSize;

// One game of a computer against a hidden fleet; `check` sees each shot before
// its answer is given.
template <typename Check>
int playOut(ai::Computer& computer, ai_testing::HiddenFleet& hidden, platform::Random& random, Check check)
{
    int shots = 0;
    for (ShotOutcome outcome = ShotOutcome::Miss; outcome != ShotOutcome::FleetSunk;) {
        if (++shots > kCells) {
            ADD_FAILURE() << "more than " << kCells << " shots";
            return shots;
        }
        const Cell cell = computer.shoot(random);
        check(cell);
        outcome = hidden.answer(cell);
        computer.learn(cell, outcome, random);
    }
    return shots;
}

platform::ClockRandom fixedRandom(std::uint64_t seed)
{
    return platform::ClockRandom{[seed] { return seed; }};
}

class EveryLevel : public ::testing::TestWithParam<Level> {};

TEST_P(EveryLevel, PlaysWholeGamesToTheEnd)
{
    platform::ClockRandom random = fixedRandom(11);
    for (int game = 0; game < 20; ++game) {
        ai_testing::HiddenFleet hidden = ai_testing::HiddenFleet::laidOutByTheGame(random);
        ai::Computer computer(GetParam());
        EXPECT_EQ(computer.level(), GetParam());
        const int shots = playOut(computer, hidden, random, [](Cell) {});
        EXPECT_TRUE(hidden.allSunk());
        EXPECT_GE(shots, 20);
    }
}

TEST_P(EveryLevel, LaysOutALegalFleet)
{
    platform::ClockRandom random = fixedRandom(12);
    for (int game = 0; game < 50; ++game) {
        model::Grid grid;
        model::Fleet fleet;
        ai::Computer(GetParam()).layOutFleet(grid, fleet, random);
        ai_testing::HiddenFleet placed;
        for (const model::FleetSlot& expected : model::kFleetOrder) {
            const model::Ship* ship = fleet.slot(expected.slot);
            ASSERT_NE(ship, nullptr);
            ASSERT_EQ(ship->length, expected.length);
            ASSERT_TRUE(placed.fits(ship->cells())) << "slot " << expected.slot << ", game " << game;
            placed.add(ship->cells());
            for (const Cell& cell : ship->cells())
                EXPECT_EQ(grid.at(cell.x, cell.y), ship->length);
        }
    }
}

// A copy goes on as the original would: the same shots for the same draws.
TEST_P(EveryLevel, ACopyPlaysOnAsTheOriginal)
{
    platform::ClockRandom random = fixedRandom(13);
    ai_testing::HiddenFleet hidden = ai_testing::HiddenFleet::laidOutByTheGame(random);
    ai::Computer computer(GetParam());
    for (int shot = 0; shot < 25; ++shot) {
        const Cell cell = computer.shoot(random);
        computer.learn(cell, hidden.answer(cell), random);
    }
    ai::Computer copy = computer;
    ai_testing::HiddenFleet hiddenCopy = hidden;
    platform::ClockRandom randomCopy = random;
    std::vector<Cell> shots, copiedShots;
    playOut(computer, hidden, random, [&](Cell cell) { shots.push_back(cell); });
    playOut(copy, hiddenCopy, randomCopy, [&](Cell cell) { copiedShots.push_back(cell); });
    EXPECT_EQ(shots, copiedShots);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Values(Level::Easy, Level::Normal, Level::Hard),
                         [](const auto& info) {
                             switch (info.param) {
                             case Level::Easy: return "Easy";
                             case Level::Normal: return "Normal";
                             case Level::Hard: return "Hard";
                             }
                             return "";
                         });

class EasyAndHard : public ::testing::TestWithParam<Level> {};

TEST_P(EasyAndHard, NeverFireAtACellFiredAtOrWrittenOff)
{
    platform::ClockRandom random = fixedRandom(21);
    for (int game = 0; game < 30; ++game) {
        SCOPED_TRACE(game);
        ai_testing::HiddenFleet hidden = ai_testing::HiddenFleet::laidOutByTheGame(random);
        ai::Computer computer(GetParam());
        std::array<bool, kCells> fired{};
        playOut(computer, hidden, random, [&](Cell cell) {
            ASSERT_TRUE(model::onBoard(cell.x, cell.y));
            EXPECT_FALSE(fired[ai::cellIndex(cell)]) << "(" << cell.x << "," << cell.y << ") again";
            EXPECT_FALSE(hidden.writtenOff(cell)) << "(" << cell.x << "," << cell.y << ") beside a sunk ship";
            fired[ai::cellIndex(cell)] = true;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EasyAndHard, ::testing::Values(Level::Easy, Level::Hard),
                         [](const auto& info) { return info.param == Level::Easy ? "Easy" : "Hard"; });

// Once it has hit a ship, Hard fires only where a ship hit may still lie until it
// sinks: on a line of the length of a ship afloat, over a hit, that agrees with
// all the answers. (Two hits apart in one line may be of one ship or of two, so
// the line need not cover them all.)
TEST(HardLevel, FinishesAShipItHasHit)
{
    platform::ClockRandom random = fixedRandom(31);
    int huntedShots = 0;
    for (int game = 0; game < 30; ++game) {
        SCOPED_TRACE(game);
        ai_testing::HiddenFleet hidden = ai_testing::HiddenFleet::laidOutByTheGame(random);
        ai::Computer computer(Level::Hard);
        playOut(computer, hidden, random, [&](Cell cell) {
            const ai::Sea& sea = *computer.sea();
            if (sea.unsunkHits() == 0)
                return;
            ++huntedShots;
            bool possible = false;
            for (int length = 1; length <= ai::kLongestShip && !possible; ++length)
                for (const bool across : {true, false})
                    for (int k = 0; k < length && sea.afloat()[length] > 0; ++k) {
                        const Cell head = across ? Cell{cell.x - k, cell.y} : Cell{cell.x, cell.y - k};
                        const ai::Placement placement{head, across, length};
                        int hitsCovered = 0;
                        for (int n = 0; n < length; ++n)
                            hitsCovered += sea.onBoard(placement.cell(n))
                                           && sea.at(placement.cell(n)) == ai::Sea::Mark::Hit;
                        possible = possible || (hitsCovered > 0 && ai::agrees(sea, placement));
                    }
            EXPECT_TRUE(possible) << "(" << cell.x << "," << cell.y << ") cannot be of a ship hit";
            const ai_testing::HiddenFleet::Ship* ship = hidden.shipAt(cell);
            const bool hitBefore = ship && std::find(ship->hit.begin(), ship->hit.end(), true) != ship->hit.end();
            EXPECT_TRUE(ship == nullptr || hitBefore) << "a ship not hit yet found while one is hit";
        });
    }
    // Three more hits on the battleship, two on each cruiser, one on each submarine.
    EXPECT_GE(huntedShots, 30 * 10);
}

TEST(HardLevel, ShowsItsSeaAndNoComputerAim)
{
    platform::ClockRandom random = fixedRandom(41);
    ai::Computer computer(Level::Hard);
    EXPECT_EQ(computer.normalAim(), nullptr);
    ASSERT_NE(computer.sea(), nullptr);
    const Cell cell = computer.shoot(random);
    computer.learn(cell, ShotOutcome::Miss, random);
    EXPECT_EQ(computer.sea()->at(cell), ai::Sea::Mark::Water);
}

TEST(EasyLevel, DoesNotAlwaysFollowUpAHit)
{
    // A ship hit and nothing else known: most of Easy's next shots go elsewhere.
    platform::ClockRandom random = fixedRandom(51);
    int besideTheHit = 0;
    constexpr int kTries = 200;
    for (int n = 0; n < kTries; ++n) {
        ai::Computer easy(Level::Easy);
        easy.learn({4, 4}, ShotOutcome::Wound, random);
        const Cell cell = easy.shoot(random);
        besideTheHit += std::abs(cell.x - 4) + std::abs(cell.y - 4) == 1;
    }
    EXPECT_GT(besideTheHit, 0) << "it follows up now and then";
    EXPECT_LT(besideTheHit, kTries / 2);
}

} // namespace
