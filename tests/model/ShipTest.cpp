/*
 * Checks a ship's record by itself, without grid or fleet: the numbering of its sections, the hits
 * it takes to sink, and the cells it covers. setValues fills the record first; each cripple then
 * counts one hit and answers whether the ship is sunk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelPrinters.h"
#include "model/Ship.h"

using model::Cell;
using model::kHorizontal;
using model::kVertical;
using model::Ship;

namespace {

// Lets the test tables use plain ints by casting them to 16 bits for setValues.
Ship makeShip(int x, int y, int length, std::int16_t dir)
{
    Ship ship;
    ship.setValues(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                   static_cast<std::int16_t>(length), dir);
    return ship;
}

} // namespace

TEST(Ship, SectionNumberCountsFromTheHead)
{
    struct Case {
        int headX, headY, length;
        std::int16_t dir;
        int x, y;
        int expected;
    };
    // The head is section 1, so for a horizontal ship headed at (2, 5) the cell (4, 5) is 4 - 2 +
    // 1 = 3.
    const Case cases[] = {
        {2, 5, 4, kHorizontal, 4, 5, 3},
        {2, 5, 4, kHorizontal, 2, 5, 1},
        {6, 1, 3, kVertical, 6, 3, 3},
        {6, 1, 3, kVertical, 6, 1, 1},
        {6, 1, 3, 0, 6, 2, 2}, // any code but 39 counts down the column
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeShip(c.headX, c.headY, c.length, c.dir).sectionNumber(c.x, c.y), c.expected)
            << "head (" << c.headX << "," << c.headY << ") dir " << c.dir << " cell (" << c.x << ","
            << c.y << ")";
}

TEST(Ship, SinksAfterAsManyHitsAsItIsLong)
{
    for (int length = 1; length <= 4; ++length) {
        Ship ship = makeShip(0, 0, length, kHorizontal);
        EXPECT_FALSE(ship.isDead()) << length;
        for (int hit = 1; hit < length; ++hit)
            EXPECT_FALSE(ship.cripple()) << "length " << length << " hit " << hit;
        EXPECT_TRUE(ship.cripple()) << length;
        EXPECT_TRUE(ship.isDead()) << length;
        EXPECT_TRUE(ship.cripple()) << "a hit on a sunk ship changes nothing, length " << length;
    }
}

TEST(Ship, SetValuesStartsTheRecordAfreshAllIntact)
{
    Ship ship = makeShip(0, 0, 2, kHorizontal);
    ship.cripple();
    ship.cripple();
    ASSERT_TRUE(ship.isDead());

    // Refilling a sunk record must clear its old hits: the new length 3 takes three more calls to
    // cripple before one answers true.
    ship.setValues(3, 4, 3, kVertical);
    EXPECT_EQ(ship.headX, 3);
    EXPECT_EQ(ship.headY, 4);
    EXPECT_EQ(ship.length, 3);
    EXPECT_EQ(ship.direction, kVertical);
    EXPECT_FALSE(ship.isDead());
    EXPECT_FALSE(ship.cripple());
    EXPECT_FALSE(ship.cripple());
    EXPECT_TRUE(ship.cripple());
}

TEST(Ship, CellsRunFromTheHead)
{
    struct Case {
        int x, y, length;
        std::int16_t dir;
        std::vector<Cell> expected;
    };
    // A length of zero or below gives an empty list rather than an error.
    const Case cases[] = {
        {2, 5, 3, kHorizontal, {{2, 5}, {3, 5}, {4, 5}}},
        {6, 1, 2, kVertical, {{6, 1}, {6, 2}}},
        {4, 4, 1, kVertical, {{4, 4}}},
        {4, 4, 0, kHorizontal, {}},
        {4, 4, -2, kHorizontal, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeShip(c.x, c.y, c.length, c.dir).cells(), c.expected)
            << "length " << c.length << " dir " << c.dir;
}
