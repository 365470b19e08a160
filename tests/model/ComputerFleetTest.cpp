#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "PutShip.h"
#include "support/ScriptedRandom.h"
#include "model/Rules.h"
#include "platform/Random.h"

using model::Fleet;
using model::Grid;
using model::kFleetOrder;
using model::kGridSize;
using model::kHorizontal;
using model::kVertical;
using testing_support::ScriptedRandom;

namespace {

bool sameCells(const Grid& a, const Grid& b)
{
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

bool touch(const model::Ship& a, const model::Ship& b)
{
    for (const model::Cell& p : a.cells())
        for (const model::Cell& q : b.cells())
            if (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1)
                return true;
    return false;
}

testing::AssertionResult isCompleteLayout(const Grid& grid, const Fleet& fleet)
{
    int cellsOfValue[9] = {};
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) {
            const int value = grid.at(x, y);
            if (value < 0 || value > 4)
                return testing::AssertionFailure() << "cell " << x << "," << y << " holds " << value;
            ++cellsOfValue[value];
        }
    if (cellsOfValue[4] != 4 || cellsOfValue[3] != 6 || cellsOfValue[2] != 6 || cellsOfValue[1] != 4)
        return testing::AssertionFailure() << "cells of 4/3/2/1: " << cellsOfValue[4] << "/"
                                           << cellsOfValue[3] << "/" << cellsOfValue[2] << "/"
                                           << cellsOfValue[1];

    Grid fromRecords;
    for (const model::FleetSlot& expected : kFleetOrder) {
        const model::Ship* ship = fleet.slot(expected.slot);
        if (ship == nullptr || ship->length != expected.length)
            return testing::AssertionFailure() << "slot " << expected.slot << " lacks its ship of "
                                               << expected.length;
        if ((ship->direction != kHorizontal && ship->direction != kVertical)
            || !model::fitsOnBoard(ship->headX, ship->headY, ship->direction, ship->length)
            || ship->isDead())
            return testing::AssertionFailure() << "slot " << expected.slot << " holds a bad record";
        model::writeShip(fromRecords, *ship);
        for (int other = 1; other < expected.slot; ++other)
            if (touch(*ship, *fleet.slot(other)))
                return testing::AssertionFailure() << "ships " << other << " and " << expected.slot
                                                   << " touch";
    }
    if (!sameCells(grid, fromRecords))
        return testing::AssertionFailure() << "the grid does not match the ship records";
    return testing::AssertionSuccess();
}

bool reachesRowOrColumnNine(const Fleet& fleet)
{
    for (int n = 1; n <= Fleet::kSlots; ++n)
        for (const model::Cell& cell : fleet.slot(n)->cells())
            if (cell.x == kGridSize - 1 || cell.y == kGridSize - 1)
                return true;
    return false;
}

struct Placed {
    int x, y, length;
    std::int16_t dir;
};

// A valid fleet in the order the computer lays it out.
constexpr Placed kScriptedFleet[] = {
    {0, 0, 4, kHorizontal}, {5, 0, 3, kHorizontal}, {0, 2, 3, kHorizontal}, {4, 2, 2, kHorizontal},
    {7, 2, 2, kHorizontal}, {0, 4, 2, kVertical},   {2, 4, 1, kVertical},   {4, 4, 1, kHorizontal},
    {6, 4, 1, kVertical},   {9, 9, 1, kHorizontal},
};

constexpr double kDrawHorizontal = 0.25;
constexpr double kDrawVertical = 0.75;

// Writes down the draws of trials: x, y, then the direction draw itself.
struct TrialScript {
    std::vector<double> draws;

    void trial(int x, int y, double directionDraw)
    {
        draws.push_back(ScriptedRandom::pick(x, kGridSize));
        draws.push_back(ScriptedRandom::pick(y, kGridSize));
        draws.push_back(directionDraw);
    }
    // The accepted trials draw 0.4999 and 0.5 to pin the boundary between the codes.
    void ship(const Placed& placed) { trial(placed.x, placed.y, placed.dir == kHorizontal ? 0.4999 : 0.5); }
};

Grid gridOf(const Placed (&ships)[Fleet::kSlots])
{
    Grid grid;
    Fleet fleet;
    int slot = 1;
    for (const Placed& ship : ships)
        testing_support::putShip(grid, fleet, slot++, ship.x, ship.y, ship.length, ship.dir);
    return grid;
}

// Plays a script of trials and records the order of re-seeds ('R') and draws ('N').
// Asking for more draws than scripted throws, so a layout gone astray fails the
// test instead of retrying the last draw for ever.
class ScriptedTrials final : public platform::Random {
public:
    explicit ScriptedTrials(const TrialScript& script) : inner_(script.draws), size_(script.draws.size()) {}
    void reseed() override
    {
        calls += 'R';
        inner_.reseed();
    }
    double next() override
    {
        if (inner_.drawsTaken() == size_)
            throw std::logic_error("the layout wants more draws than the script holds");
        calls += 'N';
        return inner_.next();
    }
    bool allTaken() const { return inner_.drawsTaken() == size_; }
    std::string calls;

private:
    ScriptedRandom inner_;
    std::size_t size_;
};

} // namespace

TEST(ComputerFleet, EveryRandomLayoutIsComplete)
{
    platform::ClockRandom random;
    bool sawRowOrColumnNine = false;
    for (int run = 0; run < 3000; ++run) {
        Grid grid;
        Fleet fleet;
        model::setComputerShips(grid, fleet, random);
        ASSERT_TRUE(isCompleteLayout(grid, fleet)) << "run " << run;
        sawRowOrColumnNine = sawRowOrColumnNine || reachesRowOrColumnNine(fleet);
    }
    EXPECT_TRUE(sawRowOrColumnNine);
}

TEST(ComputerFleet, RedrawsRejectedTrialsReseedingBeforeEachCoordinateOnly)
{
    TrialScript script;
    script.trial(7, 0, kDrawHorizontal); // the battleship would run off the board
    script.ship(kScriptedFleet[0]);
    script.trial(0, 0, kDrawVertical);   // a cruiser on the battleship
    script.trial(4, 0, kDrawHorizontal); // beside it
    script.trial(4, 1, kDrawVertical);   // at its corner
    for (std::size_t n = 1; n < std::size(kScriptedFleet); ++n)
        script.ship(kScriptedFleet[n]);
    const std::size_t trials = script.draws.size() / 3;

    ScriptedTrials random(script);
    Grid grid;
    Fleet fleet;
    model::setComputerShips(grid, fleet, random);

    EXPECT_TRUE(isCompleteLayout(grid, fleet));
    EXPECT_TRUE(sameCells(grid, gridOf(kScriptedFleet)));
    for (int n = 1; n <= Fleet::kSlots; ++n)
        EXPECT_EQ(fleet.slot(n)->direction, kScriptedFleet[n - 1].dir) << "slot " << n;
    std::string expectedCalls;
    for (std::size_t trial = 0; trial < trials; ++trial)
        expectedCalls += "RNRNN";
    EXPECT_EQ(random.calls, expectedCalls);
}

TEST(ComputerFleet, StartsAfreshWhenAShipKeepsBeingRejected)
{
    // The first layout puts the battleship in column 3; then the trials offer a
    // cruiser that runs off the board, for far longer than any guard should wait.
    // They are hopeless for a fresh layout's battleship too, so only once they
    // are used up can the scripted fleet be laid out, and the grid then shows
    // whether the abandoned battleship was cleared away.
    TrialScript script;
    script.trial(3, 6, kDrawVertical);
    for (int trial = 0; trial < 20000; ++trial)
        script.trial(8, 0, kDrawHorizontal);
    for (const Placed& ship : kScriptedFleet)
        script.ship(ship);

    ScriptedTrials random(script);
    Grid grid;
    Fleet fleet;
    model::setComputerShips(grid, fleet, random);

    EXPECT_TRUE(isCompleteLayout(grid, fleet));
    EXPECT_TRUE(sameCells(grid, gridOf(kScriptedFleet)));
    EXPECT_TRUE(random.allTaken());
}
