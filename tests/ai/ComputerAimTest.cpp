/*
 * Pins down which cell the computer fires at next and what it notes on its aim grid after an
 * answer. Scripted draws decide where the random shots land; once a ship is hit, the marks on the
 * grid steer the shots without draws. The fixture places ships by hand and runs turns through
 * ComputerGame, so that a test can compare the list of shots, or a picture of the grid, with what
 * it expects. A script for a hunt that ends in a sinking also holds the cell drawn while that
 * sinking is learnt.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ComputerGame.h"
#include "ScriptedRandom.h"
#include "model/PutShip.h"

namespace model {
// GoogleTest finds this function by argument-dependent lookup, so it has to stand in the namespace
// of Cell.
void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "(" << cell.x << "," << cell.y << ")";
}
} // namespace model

using ai::ComputerAim;
using model::Cell;
using model::ShotOutcome;
using testing_support::ScriptedRandom;

namespace {

constexpr auto H = model::kHorizontal;
constexpr auto V = model::kVertical;

// Random draws that make the computer's random shots land on these cells, in order.
ScriptedRandom randomShotsAt(std::initializer_list<Cell> cells)
{
    // Two draws go in for each cell, x before y, as takeShot uses them: {{5, 5}, {0, 9}} becomes
    // draws for 5, 5, 0 and 9.
    std::vector<double> draws;
    for (const Cell& cell : cells) {
        draws.push_back(ScriptedRandom::pick(cell.x, model::kGridSize));
        draws.push_back(ScriptedRandom::pick(cell.y, model::kGridSize));
    }
    return ScriptedRandom(draws);
}

// The board as rows of digits, '.' for 0, top row first.
std::string picture(const model::Grid& grid)
{
    std::string text;
    for (int y = 0; y < model::kGridSize; ++y) {
        // One character per cell keeps the columns aligned, which holds for values from 0 to 9. In
        // the pictures below, 1 is kKnown, 2 is kHit and 5 is kCandidate.
        for (int x = 0; x < model::kGridSize; ++x)
            text += grid.at(x, y) == 0 ? '.' : static_cast<char>('0' + grid.at(x, y));
        text += '\n';
    }
    return text;
}

std::string rows(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines)
        (text += line) += '\n';
    return text;
}

struct FiredShot {
    Cell cell;
    ShotOutcome outcome;
    friend bool operator==(const FiredShot&, const FiredShot&) = default;
};

// The outcome's number picks the word, so kWords has to follow the order of the enumerators.
// GoogleTest uses this operator to show the shots of a failed comparison.
std::ostream& operator<<(std::ostream& out, const FiredShot& shot)
{
    static const char* const kWords[] = {"Miss", "Wound", "Dead", "FleetSunk"};
    model::PrintTo(shot.cell, &out);
    return out << " " << kWords[static_cast<int>(shot.outcome)];
}

constexpr ShotOutcome Miss = ShotOutcome::Miss;
constexpr ShotOutcome Wound = ShotOutcome::Wound;
constexpr ShotOutcome Dead = ShotOutcome::Dead;

// x and y give the left or top end: {4, 5, 3, H} covers (4, 5), (5, 5) and (6, 5).
struct Ship {
    int x, y, length;
    std::int16_t dir;
};

class ComputerAimAgainstFleet : public ::testing::Test {
protected:
    // A one-cell ship out of the way keeps the fleet afloat, so that sinking the
    // ship under test is an ordinary sinking and not the end of the game.
    static constexpr Cell kDecoy{9, 9};
    // Where the random shot drawn right after a sinking goes.
    static constexpr Cell kAfterSinking{0, 9};

    ComputerAimAgainstFleet() { newGame(); }

    void newGame()
    {
        // Replaces the boards, the aim and the remembered last outcome together, so that nothing
        // of an earlier game steers the next.
        game = {};
        put(10, {kDecoy.x, kDecoy.y, 1, H});
    }

    void put(int slot, const Ship& ship)
    {
        testing_support::putShip(game.playerGrid, game.playerShips, slot, ship.x, ship.y, ship.length, ship.dir);
    }

    FiredShot fire(ScriptedRandom& random)
    {
        const ai_testing::Turn turn = game.fire(random);
        return {turn.cell, turn.outcome};
    }

    // Fires until `sinkings` ships have gone down (or a turn limit is reached).
    std::vector<FiredShot> fireUntilSunk(ScriptedRandom& random, int sinkings = 1)
    {
        std::vector<FiredShot> shots;
        // Only Dead counts as a sinking; the decoy keeps the last hit on the ship under test from
        // being FleetSunk. The limit of 100 shots ends a hunt that fails to sink its ship.
        while (sinkings > 0 && shots.size() < 100) {
            shots.push_back(fire(random));
            sinkings -= shots.back().outcome == Dead ? 1 : 0;
        }
        return shots;
    }

    ai_testing::ComputerGame game;
};

// The first three cells are turned down because each already has a mark; only (8, 1) is unknown.
// Four cells at two draws each make the eight draws expected.
TEST(ComputerAimRandomShot, RedrawsBothCoordinatesUntilTheCellIsUnknown)
{
    ComputerAim aim;
    aim.aimGrid.set(2, 3, ComputerAim::kKnown);
    aim.aimGrid.set(4, 4, ComputerAim::kHit);
    aim.aimGrid.set(6, 1, ComputerAim::kCandidate);
    ScriptedRandom random = randomShotsAt({{2, 3}, {4, 4}, {6, 1}, {8, 1}});

    EXPECT_EQ(aim.takeShot(random), (Cell{8, 1}));
    EXPECT_EQ(random.drawsTaken(), 8u);
    EXPECT_EQ(random.reseeds, 8) << "every draw re-seeds first";
    EXPECT_EQ(aim.aimGrid.at(8, 1), ComputerAim::kKnown);
}

// A nextShotX other than -1 means that a cell is already stored, so the script can be empty.
TEST(ComputerAimRandomShot, StoredCellIsFiredAtWithoutDrawing)
{
    ComputerAim aim;
    aim.nextShotX = 3;
    aim.nextShotY = 7;
    ScriptedRandom random({});

    EXPECT_EQ(aim.takeShot(random), (Cell{3, 7}));
    EXPECT_EQ(random.drawsTaken(), 0u);
    EXPECT_EQ(aim.aimGrid.at(3, 7), ComputerAim::kKnown);
}

TEST(ComputerAimRandomShot, UsedUpBoardNeverLoops)
{
    ComputerAim aim;
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y)
            aim.aimGrid.set(x, y, ComputerAim::kKnown);
    model::Ship lastShip;
    lastShip.setValues(4, 4, 1, H);
    // The one draw on offer has to stay unused: the full grid must be noticed before drawing,
    // since no redraw could find an unknown cell.
    ScriptedRandom random({0.5});

    // Sinking the last ship may still be learnt; there is nothing left to draw.
    aim.learnHit({4, 4}, lastShip, true, random);
    EXPECT_EQ(aim.nextShotX, -1);
    EXPECT_THROW(aim.takeShot(random), std::logic_error);
    EXPECT_EQ(random.drawsTaken(), 0u);
}

TEST_F(ComputerAimAgainstFleet, HorizontalThreeHitInTheMiddleIsHuntedDownCellByCell)
{
    put(1, {4, 5, 3, H});
    ScriptedRandom random = randomShotsAt({{5, 5}, kAfterSinking});

    EXPECT_EQ(fire(random), (FiredShot{{5, 5}, Wound}));
    EXPECT_EQ(picture(game.aim.aimGrid), rows({
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             ".....5....",
                                             "....525...",
                                             ".....5....",
                                             "..........",
                                             "..........",
                                             "..........",
                                         }));

    // The second hit gives the line its direction. The cells above and below are written off
    // around the new hit, columns 3 to 5 of rows 4 and 6, and the ends (3, 5) and (6, 5) are the
    // candidates left.
    EXPECT_EQ(fire(random), (FiredShot{{4, 5}, Wound}));
    EXPECT_EQ(picture(game.aim.aimGrid), rows({
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "...111....",
                                             "...5225...",
                                             "...111....",
                                             "..........",
                                             "..........",
                                             "..........",
                                         }));

    EXPECT_EQ(fire(random), (FiredShot{{3, 5}, Miss}));
    // The sinking turns hits and candidates alike into known cells, over the ship and one cell
    // around it: columns 3 to 7, rows 4 to 6.
    EXPECT_EQ(fire(random), (FiredShot{{6, 5}, Dead}));
    EXPECT_EQ(picture(game.aim.aimGrid), rows({
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "...11111..",
                                             "...11111..",
                                             "...11111..",
                                             "..........",
                                             "..........",
                                             "..........",
                                         }));
    // The next random shot is already chosen.
    EXPECT_EQ(random.drawsTaken(), 4u);
    // Two of the four draws chose the opening shot and two the cell stored here; the shots in
    // between followed the marks.
    EXPECT_EQ(game.aim.nextShotX, kAfterSinking.x);
    EXPECT_EQ(game.aim.nextShotY, kAfterSinking.y);
}

TEST_F(ComputerAimAgainstFleet, HitsAlongTheBorderMarkEveryNeighbourAndWriteNothingOff)
{
    put(1, {3, 0, 3, H});
    ScriptedRandom random = randomShotsAt({{4, 0}, kAfterSinking});

    EXPECT_EQ(fire(random), (FiredShot{{4, 0}, Wound}));
    // On the border, two hits in a row do not rule out the cells beside the line: (3, 1) and (4,
    // 1) are candidates, where the same pair of hits inside the board would have them written off.
    EXPECT_EQ(fire(random), (FiredShot{{3, 0}, Wound}));
    EXPECT_EQ(picture(game.aim.aimGrid), rows({
                                             "..5225....",
                                             "...55.....",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                             "..........",
                                         }));
}

// firstHit is the scripted random shot that opens the hunt, and shots runs from that one to the
// sinking.
struct HuntCase {
    const char* name;
    Ship ship;
    Cell firstHit;
    std::vector<FiredShot> shots;
};

void PrintTo(const HuntCase& hunt, std::ostream* out)
{
    *out << hunt.name;
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ComputerAimHunt : public ComputerAimAgainstFleet, public ::testing::WithParamInterface<HuntCase> {};

TEST_P(ComputerAimHunt, FiresInTheOrderOfItsMarks)
{
    const HuntCase& hunt = GetParam();
    put(1, hunt.ship);
    ScriptedRandom random = randomShotsAt({hunt.firstHit, kAfterSinking});

    EXPECT_EQ(fireUntilSunk(random), hunt.shots);
}

// Among the candidates the smallest x goes first, then the smallest y. Along the top border the
// hits (4, 0) and (3, 0) leave (2, 0), (3, 1), (4, 1) and (5, 0), fired at in just that order.
INSTANTIATE_TEST_SUITE_P(
    Lines, ComputerAimHunt,
    ::testing::Values(
        HuntCase{"HorizontalThreeFromTheMiddle", {4, 5, 3, H}, {5, 5},
                 {{{5, 5}, Wound}, {{4, 5}, Wound}, {{3, 5}, Miss}, {{6, 5}, Dead}}},
        HuntCase{"HorizontalFourTurnsRightWhenTheLeftEndMisses", {3, 5, 4, H}, {4, 5},
                 {{{4, 5}, Wound}, {{3, 5}, Wound}, {{2, 5}, Miss}, {{5, 5}, Wound}, {{6, 5}, Dead}}},
        HuntCase{"VerticalThreeFromTheMiddle", {5, 4, 3, V}, {5, 5},
                 {{{5, 5}, Wound}, {{4, 5}, Miss}, {{5, 4}, Wound}, {{5, 3}, Miss}, {{5, 6}, Dead}}},
        HuntCase{"VerticalFourTurnsDownWhenTheTopEndMisses", {5, 3, 4, V}, {5, 4},
                 {{{5, 4}, Wound}, {{4, 4}, Miss}, {{5, 3}, Wound}, {{5, 2}, Miss}, {{5, 5}, Wound},
                  {{5, 6}, Dead}}},
        HuntCase{"AlongTheTopBorderEveryNeighbourIsTried", {3, 0, 3, H}, {4, 0},
                 {{{4, 0}, Wound}, {{3, 0}, Wound}, {{2, 0}, Miss}, {{3, 1}, Miss}, {{4, 1}, Miss},
                  {{5, 0}, Dead}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
    const char* name;
    Ship ship;
    model::CellBox box;
};

void PrintTo(const BoxCase& sinking, std::ostream* out)
{
    *out << sinking.name;
}

class ComputerAimWriteOff : public ComputerAimAgainstFleet, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ComputerAimWriteOff, SunkShipLeavesExactlyItsBoxKnown)
{
    const BoxCase& sinking = GetParam();
    put(1, sinking.ship);
    // The hunt starts at the ship's left or top cell. Its misses fall right beside the ship and so
    // inside the box, which is why the rest of the board can be expected to be unknown.
    ScriptedRandom random = randomShotsAt({{sinking.ship.x, sinking.ship.y}, kAfterSinking});

    ASSERT_EQ(fireUntilSunk(random).back().outcome, Dead);
    const model::CellBox& box = sinking.box;
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y) {
            const bool inBox = x >= box.firstX && x <= box.lastX && y >= box.firstY && y <= box.lastY;
            EXPECT_EQ(game.aim.aimGrid.at(x, y), inBox ? ComputerAim::kKnown : ComputerAim::kUnknown)
                << "(" << x << "," << y << ")";
        }
    // The next random cell is stored but not yet marked; marking waits for takeShot, so the loop
    // above still finds it unknown.
    EXPECT_EQ(game.aim.nextShotX, kAfterSinking.x);
    EXPECT_EQ(game.aim.nextShotY, kAfterSinking.y);
}

// The boxes read first x, last x, first y, last y. The four-cell ship at (6, 2) ends at x = 9, so
// its box would run from 5 to 10 and is cut to 5 to 9, with rows 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ComputerAimWriteOff,
    ::testing::Values(BoxCase{"OneCellInside", {4, 7, 1, H}, {3, 5, 6, 8}},
                      BoxCase{"OneCellVerticalInTheCorner", {9, 0, 1, V}, {8, 9, 0, 1}},
                      BoxCase{"HorizontalFourCutAtTheRightEdge", {6, 2, 4, H}, {5, 9, 1, 3}},
                      BoxCase{"VerticalTwoInTheCorner", {0, 0, 2, V}, {0, 1, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerAimAgainstFleet, LineEndThatWasKnownBeforeIsFiredAtAgain)
{
    // The cell left of the hunted ship, (3, 5), is first known as water: written
    // off around a sunk one-cell ship, or missed by a random shot.
    struct Prelude {
        const char* name;
        std::vector<FiredShot> shots;
    };
    const Prelude preludes[] = {
        {"written off", {{{2, 5}, Dead}}},
        {"missed", {{{3, 5}, Miss}}},
    };
    for (const Prelude& prelude : preludes) {
        SCOPED_TRACE(prelude.name);
        newGame();
        put(1, {4, 5, 3, H});
        put(2, {2, 5, 1, H});
        // One script serves both preludes. After a sinking the draws for (5, 5) are made while the
        // hit is learnt, after a miss in the next takeShot, but their order is the same.
        ScriptedRandom random = randomShotsAt({prelude.shots.front().cell, {5, 5}, kAfterSinking});

        std::vector<FiredShot> expected = prelude.shots;
        expected.insert(expected.end(), {{{5, 5}, Wound}, {{4, 5}, Wound}, {{3, 5}, Miss}, {{6, 5}, Dead}});
        // The prelude that sinks the one-cell ship uses up one sinking before the hunt begins.
        const int sinkings = prelude.shots.front().outcome == Dead ? 2 : 1;
        EXPECT_EQ(fireUntilSunk(random, sinkings), expected);
    }
}

} // namespace
