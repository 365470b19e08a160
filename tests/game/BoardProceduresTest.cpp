#include <QPushButton>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "gfx/ShipDrawing.h"
#include "platform/Blit.h"

namespace {

class BoardProcedures : public testing_support::GameWindowTest {
protected:
    void SetUp() override
    {
        driver.startSinglePlayer();
        driver.placeFleet();
        ui.startButton->click();
    }

    const gfx::PictureSet& p = gfx::PictureSet::shared();
};

// The ship of the fleet placed that covers a cell.
model::Ship placedShipAt(model::Cell cell)
{
    for (const testing_support::Placement& placed : testing_support::kFleet) {
        model::Ship ship;
        ship.setValues(placed.x, placed.y, placed.length, placed.direction);
        for (const model::Cell& covered : ship.cells())
            if (covered == cell)
                return ship;
    }
    return {};
}

} // namespace

TEST_F(BoardProcedures, BurningCellShowsTheSectionUnderItEvenWithHitsAround)
{
    // The computer follows a wounded ship to its end, so most hits of a game land
    // next to earlier hits, whose cells read 5 to 8 in the head search.
    model::Grid before = window.match().ownGrid();
    int burning = 0;
    driver.shootInTurn(driver.shotsTheComputerOutlasts(), [&] {
        if (fakes.lifetime.ending())
            return; // the last hit ends the game
        const model::Grid& now = window.match().ownGrid();
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                if (now.at(x, y) == before.at(x, y))
                    continue;
                // One tick draws flame frame 0 over the cell, shows it, then puts the
                // section back off screen for the next frame.
                const model::Ship ship = placedShipAt({x, y});
                const gfx::Sprite section = gfx::sectionSprite(
                    p, ship.length, ship.direction, ship.sectionNumber(std::int16_t(x), std::int16_t(y)));
                ASSERT_TRUE(section) << x << "," << y;
                QImage expected = driver.cell(ui.ownBoard, x, y);
                platform::maskedCopy(expected, 0, 0, 30, 30, p.fireMask, p.fire, 0, 0);
                platform::maskedCopy(expected, 0, 0, 30, 30, *section.mask, *section.picture, 0, 0);
                driver.tick(ui.fireTimer, 1);
                EXPECT_EQ(driver.cell(ui.ownBoard, x, y), expected) << x << "," << y;
                ++burning;
            }
        before = now;
    });
    EXPECT_TRUE(fakes.lifetime.ending()) << "the computer won";
    EXPECT_EQ(burning, 19) << "every hit but the last burns";
}

TEST_F(BoardProcedures, DefeatRevealsOnlyTheComputersShipsStillAfloatOverTheWreckMarks)
{
    // Wound a ship of three or four and sink a one-cell ship, then let the computer win.
    const model::Ship* wounded = nullptr;
    const model::Ship* sunk = nullptr;
    for (int slot = 1; slot <= 10; ++slot) {
        const model::Ship* ship = window.match().computerFleet().slot(slot);
        if (ship->length >= 3 && !wounded)
            wounded = ship;
        if (ship->length == 1 && !sunk)
            sunk = ship;
    }
    ASSERT_TRUE(wounded && sunk);
    const std::vector<model::Cell> woundedCells = wounded->cells();
    const model::Cell head = woundedCells.front(), sunkCell = sunk->cells().front();
    QImage boardAtDefeat;
    fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text.startsWith("You have been defeated"))
            boardAtDefeat = ui.opponentBoard->shown();
    };
    driver.shootInTurn(driver.shotsTheComputerOutlasts(
        {head, sunkCell}, std::vector<model::Cell>(woundedCells.begin() + 1, woundedCells.end())));
    ASSERT_FALSE(boardAtDefeat.isNull()) << "the computer won";
    ASSERT_FALSE(wounded->isDead());

    const gfx::Sprite section = gfx::shipSprites(p, wounded->length, wounded->direction).front();
    QImage expected = p.shipDead.copy();
    platform::maskedCopy(expected, 0, 0, 30, 30, *section.mask, *section.picture, 0, 0);
    EXPECT_EQ(boardAtDefeat.copy(30 * head.x, 30 * head.y, 30, 30), expected) << "intact section over the red cross";
    EXPECT_EQ(boardAtDefeat.copy(30 * sunkCell.x, 30 * sunkCell.y, 30, 30), p.shipDead) << "a sunk ship is not drawn";
}

TEST_F(BoardProcedures, StartDrawsTheWholeFleetOnTheWater)
{
    for (const testing_support::Placement& placed : testing_support::kFleet) {
        EXPECT_NE(driver.cell(ui.ownBoard, placed.x, placed.y), p.water);
    }
    EXPECT_EQ(driver.cell(ui.ownBoard, 9, 9), p.water);
    EXPECT_EQ(ui.ownBoard->shown(), ui.ownBoard->image());
}
