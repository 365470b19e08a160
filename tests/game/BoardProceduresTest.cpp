#include <gtest/gtest.h>

#include "WindowDriver.h"
#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "platform/Blit.h"
#include "support/FakeServices.h"

namespace {

class BoardProcedures : public ::testing::Test {
protected:
    model::shipClass& put(model::Fleet& fleet, model::Grid& grid, int slot, int x, int y, int direction, int length)
    {
        model::shipClass& ship = fleet.place(slot);
        ship.setValues(x, y, length, direction);
        model::writeShip(grid, ship);
        return ship;
    }

    testing_support::FakeServices fakes;
    game::MainWindow window{fakes.services()};
};

} // namespace

TEST_F(BoardProcedures, BackImageIsTheSectionUnderTheCellEvenWithHitsAround)
{
    put(window.playerShips, window.playerGrid, 1, 3, 5, model::kHorizontal, 4);
    put(window.playerShips, window.playerGrid, 2, 8, 2, model::kVertical, 4);
    put(window.playerShips, window.playerGrid, 3, 0, 0, model::kVertical, 3);
    // Hit cells read 5 to 8 and still lead the search to the head.
    for (model::Cell hit : {model::Cell{3, 5}, model::Cell{8, 2}, model::Cell{8, 3}, model::Cell{0, 0}})
        window.playerGrid.set(hit.x, hit.y, window.playerGrid.at(hit.x, hit.y) + 4);

    const gfx::PictureSet& p = window.pictures;
    struct Case {
        int x, y;
        const QImage *picture, *mask;
    };
    for (const Case& c : {Case{4, 5, &p.shipMid1, &p.shipMid1Mask}, Case{6, 5, &p.shipRightEnd, &p.shipRightEndMask},
                          Case{8, 4, &p.shipMid1Down, &p.shipMid1DownMask},
                          Case{0, 1, &p.shipMid2Down, &p.shipMid2DownMask}}) {
        const gfx::Sprite sprite = window.sectionUnder(c.x, c.y);
        EXPECT_EQ(sprite.picture, c.picture) << c.x << "," << c.y;
        EXPECT_EQ(sprite.mask, c.mask) << c.x << "," << c.y;
    }
}

TEST_F(BoardProcedures, RemainCompRevealsOnlyShipsStillAfloatOverTheWreckMarks)
{
    model::shipClass& afloat = put(window.computerShips, window.computerGrid, 1, 1, 1, model::kHorizontal, 3);
    model::shipClass& sunk = put(window.computerShips, window.computerGrid, 2, 6, 6, model::kVertical, 2);
    afloat.cripple();
    sunk.cripple();
    sunk.cripple();
    window.drawWater();
    const gfx::PictureSet& p = window.pictures;
    platform::plainCopy(window.ui.opponentBoard->image(), 30, 30, 30, 30, p.shipDead, 0, 0);

    window.revealComputerShips();
    QImage expected = p.shipDead.copy();
    platform::maskedCopy(expected, 0, 0, 30, 30, p.shipLeftEndMask, p.shipLeftEnd, 0, 0);
    EXPECT_EQ(window.ui.opponentBoard->shown().copy(30, 30, 30, 30), expected) << "intact section over the red cross";
    for (int y : {6, 7})
        EXPECT_EQ(window.ui.opponentBoard->shown().copy(180, 30 * y, 30, 30), p.tile) << "a sunk ship is not drawn";
}

TEST_F(BoardProcedures, DrawShipsDrawsTheWholeFleetOnTheWater)
{
    testing_support::WindowDriver driver(window);
    driver.startSinglePlayer();
    driver.placeFleet();
    window.drawWater();
    window.drawShips();
    for (const testing_support::Placement& placed : testing_support::kFleet) {
        EXPECT_NE(driver.cell(window.ui.ownBoard, placed.x, placed.y), window.pictures.water);
    }
    EXPECT_EQ(driver.cell(window.ui.ownBoard, 9, 9), window.pictures.water);
    EXPECT_EQ(window.ui.ownBoard->shown(), window.ui.ownBoard->image());
}
