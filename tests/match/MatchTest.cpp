/*
 * Drives a Match through both sides of a game: the user's fleet is placed and removed, shots go
 * each way, the turn passes, and the cells are read back as the user sees them. The computer's
 * fleet exists once startAgainstComputer has run, and the computer's shots need a user's fleet
 * placed first. Tests on the fixture give the random source no fixed value, so they read the
 * computer's ships from its grid and count, while the recorded game depends on a constant one.
 * Where recordAnswer is used, the test itself plays the opponent and supplies the answers.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "FleetLayout.h"
#include "support/GridCells.h"
#include "match/Match.h"
#include "platform/Random.h"

namespace {

using match::Match;
using match::Placement;
using match::UserShot;

class MatchTest : public ::testing::Test {
protected:
    // Must stay above match, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    platform::ClockRandom random;
    Match match{random};
};

TEST_F(MatchTest, PlacementRefusesWhatTheRulesForbid)
{
    // Takes (3,3) and (4,3); the first two cases are measured against these cells.
    match.placeShip({3, 3}, model::kHorizontal, 2);
    // The cases run in order on one match. (5,4) meets (4,3) at a corner, and the vertical ship
    // from (4,2) runs through (4,3). From x 8 a length of 3 reaches 10, past the last column, 9.
    // The battleship at (6,3) leaves column 5 free and is placed, so the last case, on free cells
    // inside the grid, fails for the count alone.
    struct Case {
        const char* what;
        model::Cell head;
        int direction, length;
        Placement expected;
    } cases[] = {
        {"touching at a corner", {5, 4}, model::kHorizontal, 1, Placement::Invalid},
        {"overlapping", {4, 2}, model::kVertical, 3, Placement::Invalid},
        {"off the right edge", {8, 6}, model::kHorizontal, 3, Placement::OutOfBounds},
        {"off the bottom edge", {0, 8}, model::kVertical, 4, Placement::OutOfBounds},
        {"one cell apart", {6, 3}, model::kHorizontal, 4, Placement::Placed},
        {"a second battleship", {0, 9}, model::kHorizontal, 4, Placement::NoneLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match.placeShip(c.head, c.direction, c.length), c.expected) << c.what;
    EXPECT_EQ(match.shipsLeft(4), 0);
    // One of the three ships of length 2 is placed, and the refused attempts used up none of the
    // others.
    EXPECT_EQ(match.shipsLeft(2), 2);
    // Slots count from 1, and a refused ship takes none: the battleship follows the first ship
    // directly.
    EXPECT_EQ(match.ownFleet().slot(1)->length, 2) << "slots fill in order";
    EXPECT_EQ(match.ownFleet().slot(2)->length, 4);
}

TEST_F(MatchTest, RemovingAShipFreesItsCellsAndItsCount)
{
    testing_support::placeFleet(match);
    ASSERT_TRUE(match.fleetComplete());
    for (int length = 1; length <= 4; ++length)
        EXPECT_EQ(match.shipsLeft(length), 0) << length;

    EXPECT_FALSE(match.removeShipAt({9, 9})) << "water";
    const auto removed = match.removeShipAt({0, 4}); // the tail of the vertical cruiser
    ASSERT_TRUE(removed);
    // Any cell of the ship will do to remove it, and the answer describes it from its head, two
    // cells above the one given.
    EXPECT_EQ(removed->headX, 0);
    EXPECT_EQ(removed->headY, 2);
    EXPECT_EQ(removed->length, 3);
    EXPECT_FALSE(match.fleetComplete());
    EXPECT_EQ(match.shipsLeft(3), 1);
    for (int y = 2; y <= 4; ++y)
        EXPECT_EQ(match.ownGrid().at(0, y), 0);
    // Succeeds only if cells, count and slot were all given back.
    EXPECT_EQ(match.placeShip({0, 2}, model::kVertical, 3), Placement::Placed) << "its slot is free again";
    EXPECT_TRUE(match.fleetComplete());
}

TEST_F(MatchTest, TheUsersShotsAtTheComputer)
{
    match.startAgainstComputer(ai::Level::Normal);
    EXPECT_EQ(match.opponentName(), U"Computer");
    match.startPlay();
    EXPECT_TRUE(match.yourMove());
    EXPECT_FALSE(match.opponentsMove());

    // The layout is not known beforehand, so the cells are sorted by the computer's grid, where 0
    // is water.
    std::vector<model::Cell> water, ships;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            (match.computerGrid().at(x, y) == 0 ? water : ships).push_back({x, y});
    // One ship of 4, two of 3, three of 2 and four of 1: 4 + 6 + 6 + 4 = 20 cells.
    ASSERT_EQ(ships.size(), 20u);

    EXPECT_EQ(match.fireAtComputer(water.front()), UserShot::Miss);
    EXPECT_EQ(match.lastShot(), water.front());
    EXPECT_EQ(match.fireAtComputer(water.front()), UserShot::AlreadyFired);

    int sunk = 0;
    for (const model::Cell& cell : ships) {
        // Asked before each shot, so the fleet may not count as sunk until the twentieth cell is
        // hit.
        EXPECT_FALSE(match.computerFleetSunk());
        const UserShot shot = match.fireAtComputer(cell);
        ASSERT_NE(shot, UserShot::Miss);
        sunk += shot == UserShot::Sinks;
    }
    // Here the last ship reports Sinks like the others, so all ten are counted; the computer's
    // shots end with FleetSunk instead.
    EXPECT_EQ(sunk, 10);
    EXPECT_TRUE(match.computerFleetSunk());
    EXPECT_TRUE(match.yourMove()) << "shots do not pass the move: the window does after the animation";
}

TEST_F(MatchTest, TheComputerShootsUntilTheUsersFleetIsSunk)
{
    testing_support::placeFleet(match);
    match.startAgainstComputer(ai::Level::Normal);
    int misses = 0, wounds = 0, deaths = 0;
    model::ShotOutcome last{};
    // There are 100 cells, so a computer that never fires twice at one must be done by then; the
    // limit also ends the loop if it does repeat itself.
    for (int shot = 0; shot < 100 && last != model::ShotOutcome::FleetSunk; ++shot) {
        const match::ComputerShot fired = match.computerShoots();
        last = fired.outcome;
        misses += last == model::ShotOutcome::Miss;
        wounds += last == model::ShotOutcome::Wound;
        deaths += last == model::ShotOutcome::Dead;
    }
    EXPECT_EQ(last, model::ShotOutcome::FleetSunk);
    EXPECT_EQ(deaths, 9) << "the tenth ship sinking is the end";
    // Each ship gives a wound for every cell but its last: 3 for the battleship, 2 * 2 for the
    // cruisers, 3 * 1 for the ships of length 2 and none for the single cells.
    EXPECT_EQ(wounds, 10);
    // 100 cells less 20 of ships is all the water there is to miss.
    EXPECT_LE(misses, 80);
    EXPECT_TRUE(match.ownFleet().allDead());
}

TEST(MatchAgainstTheComputer, EveryLevelShootsUntilTheUsersFleetIsSunk)
{
    // A constant in place of the clock, so that a failure at some level can be repeated.
    platform::ClockRandom random{[] { return std::uint64_t{3}; }};
    for (const ai::Level level : {ai::Level::Easy, ai::Level::Normal, ai::Level::Hard}) {
        Match match{random};
        testing_support::placeFleet(match);
        match.startAgainstComputer(level);
        EXPECT_EQ(match.computerLevel(), level);
        EXPECT_EQ(match.opponentName(), U"Computer");
        EXPECT_EQ(testing_support::shipCells(match.computerGrid()).size(), 20u);
        model::ShotOutcome last{};
        for (int shot = 0; shot < 100 && last != model::ShotOutcome::FleetSunk; ++shot)
            last = match.computerShoots().outcome;
        EXPECT_EQ(last, model::ShotOutcome::FleetSunk);
        EXPECT_TRUE(match.ownFleet().allDead());
    }
}

// The Normal computer in a match fires as the computer always did: the shots of
// a game recorded before the levels came, for the same random draws.
TEST(MatchAgainstTheComputer, NormalFiresAsTheComputerAlwaysDid)
{
    // The recorded shots belong to this constant; another one would give other draws and another
    // game.
    platform::ClockRandom random{[] { return 1000003ull; }};
    Match match{random};
    // This layout is part of the recording, because the computer's next shot depends on what the
    // last one hit. After the hit at (5,5) it tries (4,5) and (5,4), then follows the battleship
    // down from (5,6) to (5,8).
    const std::vector<testing_support::Placement> userFleet = {
        {5, 5, model::kVertical, 4},   {9, 1, model::kVertical, 3},   {1, 1, model::kHorizontal, 3},
        {3, 3, model::kVertical, 2},   {7, 8, model::kHorizontal, 2}, {0, 3, model::kVertical, 2},
        {0, 7, model::kVertical, 1},   {6, 1, model::kVertical, 1},   {8, 5, model::kHorizontal, 1},
        {5, 3, model::kHorizontal, 1},
    };
    testing_support::placeFleet(match, userFleet);
    // Placing on a Match reports no failure, so a ship refused here would otherwise show up only
    // as a different list of shots.
    ASSERT_TRUE(match.fleetComplete());
    match.startAgainstComputer(ai::Level::Normal);
    // The computer's own fleet is laid from the same draws before it fires. A wrong head here
    // means that the draws already differ before the first shot.
    EXPECT_EQ(match.computerFleet().slot(1)->headX, 3);
    EXPECT_EQ(match.computerFleet().slot(1)->headY, 0);
    // 56 shots in the order fired, ending at (6,1), where the last ship goes down. Any change in
    // the number or order of draws for this level shows up here.
    const std::vector<model::Cell> recorded = {
        {7, 2}, {2, 9}, {3, 1}, {2, 1}, {1, 1}, {5, 5}, {4, 5}, {5, 4}, {5, 6}, {5, 7}, {5, 8}, {9, 1}, {8, 1}, {9, 0},
        {9, 2}, {8, 2}, {9, 3}, {0, 8}, {9, 8}, {5, 1}, {6, 2}, {3, 9}, {1, 8}, {1, 3}, {5, 3}, {2, 5}, {0, 4}, {0, 3},
        {3, 7}, {8, 8}, {7, 8}, {7, 4}, {0, 6}, {8, 6}, {9, 5}, {3, 8}, {7, 0}, {2, 4}, {7, 6}, {7, 3}, {3, 3}, {2, 3},
        {3, 4}, {0, 9}, {2, 7}, {0, 7}, {9, 6}, {7, 1}, {2, 6}, {5, 0}, {7, 5}, {3, 6}, {1, 9}, {2, 8}, {8, 5}, {6, 1},
    };
    std::vector<model::Cell> shots;
    for (model::ShotOutcome last{}; last != model::ShotOutcome::FleetSunk && shots.size() < 100;) {
        const match::ComputerShot shot = match.computerShoots();
        shots.push_back(shot.cell);
        last = shot.outcome;
    }
    EXPECT_EQ(shots, recorded);
}

TEST_F(MatchTest, PassingTheTurnSwapsBothSides)
{
    // The first argument is the user's move, the second the opponent's.
    match.setTurn(true, false);
    match.passTurn();
    EXPECT_FALSE(match.yourMove());
    EXPECT_TRUE(match.opponentsMove());
    match.passTurn();
    EXPECT_TRUE(match.yourMove());
}

TEST_F(MatchTest, WhatTheUserKnowsOfEachCell)
{
    testing_support::placeFleet(match);
    match.shotAtUser({0, 0}); // a hit on the battleship
    match.shotAtUser({9, 9}); // water
    // The four answers come from two questions, whether a ship is there and whether the cell was
    // shot at: (0,0) is both, (1,0) only a ship, (9,9) only shot at, (9,8) neither.
    const struct {
        model::Cell cell;
        match::OwnCell expected;
    } own[] = {{{0, 0}, match::OwnCell::BurningShip}, {{1, 0}, match::OwnCell::Ship},
               {{9, 9}, match::OwnCell::Miss}, {{9, 8}, match::OwnCell::Empty}};
    for (const auto& c : own)
        EXPECT_EQ(match.ownCell(c.cell), c.expected) << c.cell.x << "," << c.cell.y;

    // Answers to the user's own shots. They are kept apart from the shots at the user above, and a
    // cell without an answer stays Unknown.
    match.recordAnswer({3, 3}, model::ShotOutcome::Miss);
    match.recordAnswer({5, 5}, model::ShotOutcome::Wound);
    EXPECT_EQ(match.targetCell({3, 3}), match::TargetCell::Miss);
    EXPECT_EQ(match.targetCell({5, 5}), match::TargetCell::Hit);
    EXPECT_EQ(match.targetCell({7, 7}), match::TargetCell::Unknown);
}

TEST_F(MatchTest, AShipSunkIsKnownAsSunkOnEveryCellOfItAndNoOther)
{
    // A cruiser hit across from its middle, then sunk at its head; a battleship
    // hit twice further down stays hit; a lone destroyer sinks with the last shot.
    match.recordAnswer({3, 2}, model::ShotOutcome::Wound);
    match.recordAnswer({4, 2}, model::ShotOutcome::Wound);
    match.recordAnswer({3, 5}, model::ShotOutcome::Wound);
    match.recordAnswer({3, 6}, model::ShotOutcome::Wound);
    // The answer names only the cell of the last shot, so the rest of the ship has to be found
    // from the earlier hits joined to it: (3,2), then (4,2). The hits at (3,5) and (3,6) share a
    // column with (3,2), but rows 3 and 4 between them have no hit.
    match.recordAnswer({2, 2}, model::ShotOutcome::Dead);
    // FleetSunk stands in place of Dead for the last ship, so it has to mark the cell as sunk too.
    match.recordAnswer({9, 9}, model::ShotOutcome::FleetSunk);
    const struct {
        model::Cell cell;
        match::TargetCell expected;
    } cells[] = {{{2, 2}, match::TargetCell::Sunk}, {{3, 2}, match::TargetCell::Sunk},
                 {{4, 2}, match::TargetCell::Sunk}, {{3, 5}, match::TargetCell::Hit},
                 {{3, 6}, match::TargetCell::Hit},  {{9, 9}, match::TargetCell::Sunk},
                 {{5, 2}, match::TargetCell::Unknown}};
    for (const auto& c : cells)
        EXPECT_EQ(match.targetCell(c.cell), c.expected) << c.cell.x << "," << c.cell.y;
    const std::vector<model::Cell> cruiser{{2, 2}, {3, 2}, {4, 2}};
    auto sunk = match.sunkShipAt({3, 2});
    // The order of the cells returned is not part of the check; the cruiser lies in one row, so x
    // alone sorts them.
    std::sort(sunk.begin(), sunk.end(), [](model::Cell a, model::Cell b) { return a.x < b.x; });
    EXPECT_EQ(sunk, cruiser);
    // A ship that is hit but still afloat gives no cells.
    EXPECT_TRUE(match.sunkShipAt({3, 5}).empty());

    // Against the computer the same: hit, or sunk once the ship's last cell is hit.
    Match single{random};
    single.startAgainstComputer(ai::Level::Normal);
    // One row across the grid, each cell fired at once, so AlreadyFired cannot come up and
    // whatever is neither Miss nor Hit is Sinks.
    for (int x = 0; x < 10; ++x) {
        const model::Cell cell{x, 0};
        const match::UserShot shot = single.fireAtComputer(cell);
        const match::TargetCell expected = shot == match::UserShot::Miss   ? match::TargetCell::Miss
                                           : shot == match::UserShot::Hit ? match::TargetCell::Hit
                                                                          : match::TargetCell::Sunk;
        // Compared straight after the shot, since a cell that is Hit now turns to Sunk when a
        // later shot finishes its ship.
        EXPECT_EQ(single.targetCell(cell), expected) << x;
        // A ship's cell stays nonzero in the grid after it is hit, so the grid still tells ship
        // from water.
        EXPECT_EQ(single.computerGrid().at(x, 0) != 0, shot != match::UserShot::Miss) << x;
    }
}

} // namespace
