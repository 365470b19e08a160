/*
 * Three recorded games are replayed through ai::Computer and compared ship for ship and shot for
 * shot. For each seed the computer lays out its fleet, a second random source lays out the user's,
 * and a loop then shoots, applies the shot to the user's fleet and feeds the outcome back until
 * that fleet is sunk. Layout and shooting draw from one source in turn, so a draw added, dropped
 * or moved on that path can change everything after it. A second test checks the state of a fresh
 * Normal computer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "ai/Computer.h"
#include "model/Rules.h"
#include "model/Shot.h"
#include "platform/Random.h"

// The Normal computer is the computer as it always was: the same fleet and the
// same shots for the same random draws. The table was taken from the game's code
// before the levels came (ai::ComputerAim driven as Match::computerShoots drove
// it); one random source lays out the computer's fleet and then draws its shots,
// another lays out the user's fleet.

namespace {

constexpr auto H = model::kHorizontal;
constexpr auto V = model::kVertical;

// The cells run from the head towards higher x or y: {5, 5, 4, V} covers (5,5) to (5,8).
struct ShipRecord {
    int x, y, length;
    std::int16_t direction;
    // Direction is compared too, so even a one-cell ship must match its recorded H or V, though it
    // covers the same cell either way.
    friend bool operator==(const ShipRecord&, const ShipRecord&) = default;
};

// gtest prints mismatching ships through this, in nearly the table's own notation; any direction
// other than H comes out as V.
std::ostream& operator<<(std::ostream& out, const ShipRecord& ship)
{
    return out << "{" << ship.x << "," << ship.y << "," << ship.length << "," << (ship.direction == H ? "H" : "V") << "}";
}

struct RecordedGame {
    std::uint64_t seed;
    std::vector<ShipRecord> computerFleet;
    std::vector<ShipRecord> userFleet;
    std::vector<model::Cell> shots;
};

// Ships stand in slot order, and each shot list ends with the shot that sinks the last ship: in
// the first game (6,1), where the user has a one-cell ship.
const RecordedGame kRecorded[] = {
    {1,
     {{3, 0, 4, V}, {1, 3, 3, V}, {4, 7, 3, V}, {8, 7, 2, V}, {9, 3, 2, V}, {5, 3, 2, V}, {7, 4, 1, H}, {2, 9, 1, V}, {2, 7, 1, V}, {6, 6, 1, H}},
     {{5, 5, 4, V}, {9, 1, 3, V}, {1, 1, 3, H}, {3, 3, 2, V}, {7, 8, 2, H}, {0, 3, 2, V}, {0, 7, 1, V}, {6, 1, 1, V}, {8, 5, 1, H}, {5, 3, 1, H}},
     {
             {7, 2}, {2, 9}, {3, 1}, {2, 1}, {1, 1}, {5, 5}, {4, 5}, {5, 4}, {5, 6}, {5, 7}, {5, 8}, {9, 1}, {8, 1},
             {9, 0}, {9, 2}, {8, 2}, {9, 3}, {0, 8}, {9, 8}, {5, 1}, {6, 2}, {3, 9}, {1, 8}, {1, 3}, {5, 3}, {2, 5},
             {0, 4}, {0, 3}, {3, 7}, {8, 8}, {7, 8}, {7, 4}, {0, 6}, {8, 6}, {9, 5}, {3, 8}, {7, 0}, {2, 4}, {7, 6},
             {7, 3}, {3, 3}, {2, 3}, {3, 4}, {0, 9}, {2, 7}, {0, 7}, {9, 6}, {7, 1}, {2, 6}, {5, 0}, {7, 5}, {3, 6},
             {1, 9}, {2, 8}, {8, 5}, {6, 1}
     }},
    {2,
     {{4, 2, 4, V}, {4, 9, 3, H}, {1, 3, 3, V}, {7, 1, 2, H}, {8, 5, 2, H}, {9, 7, 2, V}, {9, 3, 1, H}, {2, 9, 1, V}, {6, 5, 1, V}, {6, 7, 1, H}},
     {{9, 1, 4, V}, {5, 7, 3, H}, {3, 5, 3, V}, {0, 2, 2, V}, {5, 3, 2, H}, {2, 1, 2, V}, {6, 5, 1, H}, {4, 9, 1, V}, {4, 1, 1, H}, {9, 6, 1, H}},
     {
             {1, 1}, {0, 0}, {0, 9}, {7, 4}, {9, 4}, {8, 4}, {9, 3}, {8, 3}, {9, 2}, {8, 2}, {9, 1}, {4, 0}, {4, 2},
             {6, 0}, {1, 5}, {0, 2}, {0, 1}, {0, 3}, {6, 2}, {1, 0}, {4, 6}, {3, 8}, {5, 8}, {4, 5}, {7, 2}, {0, 8},
             {6, 5}, {6, 9}, {6, 8}, {4, 1}, {7, 7}, {6, 7}, {5, 7}, {9, 6}, {2, 9}, {1, 9}, {5, 9}, {2, 3}, {7, 9},
             {2, 7}, {9, 8}, {3, 9}, {7, 0}, {3, 5}, {2, 5}, {3, 4}, {3, 6}, {3, 7}, {7, 3}, {0, 5}, {7, 1}, {2, 1},
             {2, 0}, {2, 2}, {5, 3}, {4, 3}, {6, 3}, {9, 9}, {8, 9}, {1, 8}, {1, 7}, {6, 1}, {1, 6}, {0, 6}, {0, 7},
             {4, 9}
     }},
    {3,
     {{2, 5, 4, H}, {8, 1, 3, V}, {4, 3, 3, H}, {3, 7, 2, V}, {0, 5, 2, V}, {2, 1, 2, V}, {6, 7, 1, H}, {4, 1, 1, H}, {9, 6, 1, H}, {0, 9, 1, V}},
     {{4, 8, 4, H}, {8, 0, 3, V}, {3, 5, 3, H}, {1, 3, 2, V}, {4, 0, 2, V}, {3, 3, 2, H}, {8, 6, 1, H}, {2, 1, 1, V}, {8, 4, 1, H}, {0, 8, 1, H}},
     {
             {6, 6}, {6, 7}, {0, 8}, {5, 0}, {8, 3}, {7, 4}, {3, 0}, {3, 4}, {0, 3}, {7, 8}, {6, 8}, {5, 8}, {4, 8},
             {0, 4}, {9, 7}, {3, 1}, {1, 1}, {2, 6}, {6, 5}, {9, 2}, {4, 1}, {4, 0}, {9, 3}, {0, 6}, {5, 3}, {7, 2},
             {3, 3}, {2, 3}, {4, 3}, {7, 0}, {9, 5}, {8, 1}, {7, 1}, {8, 0}, {8, 2}, {2, 7}, {2, 5}, {1, 3}, {1, 2},
             {1, 4}, {7, 5}, {8, 6}, {1, 6}, {2, 1}, {6, 1}, {2, 9}, {6, 2}, {0, 1}, {4, 6}, {2, 8}, {8, 4}, {6, 0},
             {3, 5}, {3, 6}, {4, 5}, {5, 5}
     }},
};

std::vector<ShipRecord> recordsOf(const model::Fleet& fleet)
{
    std::vector<ShipRecord> records;
    // Slots count from 1, so the bound is inclusive. The result of slot() is dereferenced
    // unchecked, so each slot must hold a ship.
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot) {
        const model::Ship& ship = *fleet.slot(slot);
        records.push_back({ship.headX, ship.headY, ship.length, ship.direction});
    }
    return records;
}

} // namespace

namespace model {
// Defined with the ComputerAim tests, in the same program.
void PrintTo(const Cell& cell, std::ostream* out);
} // namespace model

TEST(NormalLevel, LaysOutTheFleetAndFiresShotForShotAsTheComputerAlwaysDid)
{
    for (const RecordedGame& recorded : kRecorded) {
        SCOPED_TRACE(recorded.seed);
        const std::uint64_t seed = recorded.seed;
        // The function returns the same value at each call, which makes the run repeatable. Seed 2
        // gives 2000006 here and 15843 for the user's source.
        platform::ClockRandom random{[seed] { return seed * 1000003ull; }};
        platform::ClockRandom userRandom{[seed] { return seed * 7919ull + 5; }};

        ai::Computer computer(ai::Level::Normal);
        model::Grid computerGrid;
        model::Fleet computerFleet;
        computer.layOutFleet(computerGrid, computerFleet, random);
        EXPECT_EQ(recordsOf(computerFleet), recorded.computerFleet);

        model::Grid userGrid;
        model::Fleet userFleet;
        model::setComputerShips(userGrid, userFleet, userRandom);
        // This one is fatal because the shots depend on where the user's ships lie; against
        // another fleet the shot comparison below would mean nothing.
        ASSERT_EQ(recordsOf(userFleet), recorded.userFleet);

        std::vector<model::Cell> shots;
        // The limit of 100, one shot for each cell of the board, ends the loop even if the fleet
        // is never sunk; the comparison below then fails.
        for (model::ShotOutcome outcome{}; outcome != model::ShotOutcome::FleetSunk && shots.size() < 100;) {
            const model::Cell cell = computer.shoot(random);
            outcome = model::applyShot(userGrid, userFleet, cell.x, cell.y).outcome;
            // The computer must learn each outcome before its next shot. Learning takes the same
            // random source, so its place in the order matters as well.
            computer.learn(cell, outcome, random);
            shots.push_back(cell);
        }
        EXPECT_EQ(shots, recorded.shots);
    }
}

TEST(NormalLevel, IsTheComputerAimAndShowsNoSea)
{
    const ai::Computer computer(ai::Level::Normal);
    EXPECT_EQ(computer.level(), ai::Level::Normal);
    // Fatal, since the next line reads through this pointer.
    ASSERT_NE(computer.normalAim(), nullptr);
    EXPECT_EQ(computer.normalAim()->nextShotX, -1);
    EXPECT_EQ(computer.sea(), nullptr);
    EXPECT_EQ(ai::Computer().level(), ai::Level::Normal) << "a computer is Normal unless told otherwise";
}
