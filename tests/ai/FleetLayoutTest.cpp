/*
 * Checks that each style in ai::kLayoutStyles gives a legal fleet of its own kind, and that the
 * draw of a style for Hard reaches them all. A layout is verified from the ships back to the grid:
 * a ship is tested against those before it in a HiddenFleet, its cells are looked up on the grid,
 * and a final count rules out stray cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "HiddenFleet.h"
#include "ai/FleetLayout.h"
#include "model/Rules.h"
#include "platform/Random.h"

using ai::LayoutStyle;
using model::Cell;

namespace {

constexpr int kLast = model::kGridSize - 1;

bool onTheEdge(const Cell& cell)
{
    return cell.x == 0 || cell.y == 0 || cell.x == kLast || cell.y == kLast;
}

const char* nameOf(LayoutStyle style)
{
    switch (style) {
    case LayoutStyle::Random: return "Random";
    case LayoutStyle::Edges: return "Edges";
    case LayoutStyle::Coast: return "Coast";
    }
    return "";
}

class EveryStyle : public ::testing::TestWithParam<LayoutStyle> {};

TEST_P(EveryStyle, LaysOutALegalFleetInItsStyle)
{
    const LayoutStyle style = GetParam();
    // A constant seed stands in for the clock, so a failure comes back with the same layouts on
    // the next run.
    platform::ClockRandom random{[] { return std::uint64_t{5}; }};
    for (int layout = 0; layout < 200; ++layout) {
        SCOPED_TRACE(layout);
        model::Grid grid;
        model::Fleet fleet;
        ai::layOutFleet(style, grid, fleet, random);
        ai_testing::HiddenFleet placed;
        int shipCells = 0;
        for (const model::FleetSlot& expected : model::kFleetOrder) {
            const model::Ship* ship = fleet.slot(expected.slot);
            ASSERT_NE(ship, nullptr);
            ASSERT_EQ(ship->length, expected.length);
            ASSERT_TRUE(ship->direction == model::kHorizontal || ship->direction == model::kVertical);
            ASSERT_TRUE(model::fitsOnBoard(ship->headX, ship->headY, ship->direction, ship->length));
            // The ship has to be tested before it is added, or it would count as touching itself.
            ASSERT_TRUE(placed.fits(ship->cells())) << "slot " << expected.slot << " touches a ship before it";
            placed.add(ship->cells());
            for (const Cell& cell : ship->cells()) {
                ASSERT_EQ(grid.at(cell.x, cell.y), ship->length);
                ++shipCells;
                // Edges binds ships of two or more cells to the border, Coast those of three or
                // more. Shorter ships, and the whole fleet under Random, are held only to the
                // general rules.
                const bool edgeShip = (style == LayoutStyle::Edges && ship->length >= 2)
                                      || (style == LayoutStyle::Coast && ship->length >= 3);
                if (edgeShip) {
                    EXPECT_TRUE(onTheEdge(cell)) << nameOf(style) << ": slot " << expected.slot << " off the edge";
                }
            }
        }
        int gridCells = 0;
        for (int x = 0; x < model::kGridSize; ++x)
            for (int y = 0; y < model::kGridSize; ++y)
                gridCells += grid.at(x, y) != 0;
        EXPECT_EQ(gridCells, shipCells) << "the grid holds the ships and nothing else";
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::ValuesIn(ai::kLayoutStyles),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST(HardLayout, DrawsEveryStyle)
{
    platform::ClockRandom random{[] { return std::uint64_t{6}; }};
    bool seen[std::size(ai::kLayoutStyles)] = {};
    // The style's number is the index into seen, so the numbers have to stay below the count of
    // styles listed.
    for (int game = 0; game < 100; ++game)
        seen[static_cast<int>(ai::drawHardStyle(random))] = true;
    for (const LayoutStyle style : ai::kLayoutStyles)
        EXPECT_TRUE(seen[static_cast<int>(style)]) << nameOf(style);
}

} // namespace
