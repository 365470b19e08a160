/*
 * Plays the placement phase of a single-player game with simulated mouse events and checks the
 * ship chooser, the outline that follows the pointer, the user's board and the fleet held by the
 * match. The fixture starts the game before each test, so every test begins with an empty user's
 * board. From there a radio button picks the ship, the right or middle button turns the outline, a
 * move carries it, and a plain press tries to put the ship down where the outline lies. Pixel
 * numbers rest on a board of 10 by 10 cells, each 30 pixels wide and high.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "gfx/PictureSet.h"
#include "platform/OutlineShape.h"

using testing_support::Placement;

namespace {

class Placing : public testing_support::GameWindowTest {
protected:
    void SetUp() override { driver.startSinglePlayer(); }

    // The outline's size also tells the direction: 120 x 30 is a horizontal battleship, 30 x 120 a
    // vertical one.
    QSize outline() const { return ui.placementOutline->size(); }
    int shipsPlaced() const
    {
        int count = 0;
        // Slots count from 1, and an empty slot gives a null pointer; each comparison adds 0 or 1.
        for (int slot = 1; slot <= 10; ++slot)
            count += window.match().ownFleet().slot(slot) != nullptr;
        return count;
    }

    const gfx::PictureSet& pictures = gfx::PictureSet::shared();
};

} // namespace

TEST_F(Placing, SinglePlayerStartLaysOutTheComputerFleetAndShowsTheChooser)
{
    EXPECT_EQ(window.match().opponentName(), U"Computer");
    EXPECT_EQ(window.match().mode(), match::Mode::SinglePlayer);
    EXPECT_TRUE(window.match().computerFleet().allSet());
    EXPECT_TRUE(ui.gameTypePanel->isHidden());
    EXPECT_FALSE(ui.shipChooser->isHidden());
    EXPECT_FALSE(ui.ownBoardPanel->isHidden());
    EXPECT_FALSE(ui.startButton->isHidden());
    // The button is shown from the start but stays disabled until the tenth ship is down.
    EXPECT_FALSE(ui.startButton->isEnabled());
    EXPECT_EQ(ui.statusLine->text(), "Status of the game:");
    EXPECT_TRUE(ui.placementOutline->isHidden()) << "the outline waits for the mouse";
    EXPECT_EQ(driver.cell(ui.ownBoard, 4, 4), pictures.tile);
}

TEST_F(Placing, BattleshipIsTheFirstChoiceWithItsPreviewAndOutline)
{
    EXPECT_TRUE(ui.battleshipChoice->isChecked());
    EXPECT_EQ(outline(), QSize(120, 30));
    const QImage preview = ui.selectionPreview->shown();
    // Samples the middle of each 30-pixel section, x = 15, 45, 75 and 105. The check at x = 135 is
    // where a fifth section would be, and must find the panel's own colour.
    for (int k = 0; k < 4; ++k)
        EXPECT_NE(preview.pixel(30 * k + 15, 15), QColor(166, 196, 240).rgb()) << "section " << k;
    EXPECT_EQ(preview.pixel(135, 15), QColor(166, 196, 240).rgb());
}

TEST_F(Placing, OutlineFollowsThePointerAndStaysOnTheBoard)
{
    // For (150, 150) the corner is 150 - 60 = 90 and 150 - 15 = 135. For (299, 299) it would be
    // (239, 284), held back to 300 - 120 = 180 and 300 - 30 = 270. For (10, 5) both values fall
    // below zero and become 0.
    struct Case {
        double x, y;
        int left, top;
    };
    // Battleship outline, 120 x 30, centred on the pointer and clamped to the board.
    for (const Case& c : {Case{150, 150, 90, 135}, Case{10, 5, 0, 0}, Case{299, 299, 180, 270}}) {
        driver.move(ui.ownBoard, c.x, c.y);
        EXPECT_FALSE(ui.placementOutline->isHidden());
        EXPECT_EQ(ui.placementOutline->pos(), QPoint(c.left, c.top)) << c.x << "," << c.y;
    }
}

TEST_F(Placing, OutlineEdgeTenPixelsShortOfABoundaryTakesTheNextCell)
{
    // The expected columns fit (left + 10) / 30 rounded down: 49 gives 59 / 30 = 1, while 50 gives
    // 60 / 30 = 2. The row follows the same rule: the top edge is 100 - 15 = 85, and 95 / 30 = 3,
    // where 85 / 30 would give 2.
    struct Case {
        double left;
        int column;
    };
    for (const Case& c : {Case{49, 1}, Case{50, 2}, Case{19, 0}, Case{20, 1}}) {
        // Each case needs an empty board, so that its ship is the one in slot 1 and no earlier
        // ship touches it.
        testing_support::GameWindow fresh;
        fresh.driver.startSinglePlayer();
        fresh.driver.move(fresh.ui.ownBoard, c.left + 60, 100); // the battleship outline is 120 wide
        fresh.driver.press(fresh.ui.ownBoard, c.left + 60, 100);
        const model::Ship* ship = fresh.window.match().ownFleet().slot(1);
        ASSERT_NE(ship, nullptr) << c.left;
        EXPECT_EQ(ship->headX, c.column) << c.left;
        EXPECT_EQ(ship->headY, 3);
    }
}

TEST_F(Placing, RightButtonTurnsTheOutline)
{
    driver.press(ui.ownBoard, 0, 0, Qt::RightButton);
    EXPECT_EQ(outline(), QSize(30, 120));
    driver.press(ui.ownBoard, 0, 0, Qt::MiddleButton);
    EXPECT_EQ(outline(), QSize(120, 30));
    ui.destroyerChoice->setChecked(true);
    // A one-cell outline is square, so turning it leaves the size as it was.
    driver.press(ui.ownBoard, 0, 0, Qt::RightButton);
    EXPECT_EQ(outline(), QSize(30, 30));
    EXPECT_EQ(shipsPlaced(), 0);
}

TEST_F(Placing, VerticalShipTakesTheColumnUnderThePointer)
{
    // The placement reads column, row, direction, length. The ship covers (3, 4) to (3, 6) and
    // lands in slot 1 although it is no battleship: slots follow the order of placing, not the
    // kind of ship.
    driver.place({3, 4, model::kVertical, 3});
    const model::Ship* ship = window.match().ownFleet().slot(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->direction, model::kVertical);
    EXPECT_EQ(QPoint(ship->headX, ship->headY), QPoint(3, 4));
    for (int y : {4, 5, 6})
        EXPECT_EQ(window.match().ownGrid().at(3, y), 3);
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"});
}

TEST_F(Placing, PlacingTheBattleshipMovesTheChoiceOnToCruiser)
{
    driver.place({0, 0, model::kHorizontal, 4});
    EXPECT_EQ(ui.battleshipsLeft->text(), "0 left");
    EXPECT_FALSE(ui.battleshipChoice->isEnabled());
    EXPECT_TRUE(ui.cruiserChoice->isChecked());
    EXPECT_EQ(outline(), QSize(90, 30));
    // The preview shows three sections and blank panel after them.
    const QImage preview = ui.selectionPreview->image();
    // Compares the third section, x from 60 to 89, with a patch beginning beyond the cruiser's end
    // at x = 90.
    EXPECT_NE(preview.copy(60, 0, 30, 30), preview.copy(100, 0, 30, 30));
    EXPECT_EQ(preview.pixel(100, 15), QColor(166, 196, 240).rgb());
}

TEST_F(Placing, TouchingShipsAreRefusedWithoutSoundOrChange)
{
    driver.place({4, 4, model::kHorizontal, 4});
    // Drops the sound of the accepted battleship, so that whatever is in the list later comes from
    // a refused ship.
    fakes.sound.played.clear();
    const model::Grid before = window.match().ownGrid();
    // The battleship covers columns 4 to 7 of row 4. (8, 5) and (3, 3) meet its two ends only at a
    // corner, and (5, 5) lies directly below it, so diagonal contact counts as touching too.
    for (const Placement& touching : {Placement{8, 5, model::kHorizontal, 1}, Placement{3, 3, model::kHorizontal, 1},
                                      Placement{5, 5, model::kHorizontal, 1}}) {
        driver.place(touching);
        EXPECT_EQ(fakes.dialogs.messages.back(), "Invalid position!");
    }
    EXPECT_EQ(fakes.dialogs.messages.size(), 3);
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    EXPECT_EQ(shipsPlaced(), 1);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(window.match().ownGrid().at(x, y), before.at(x, y));
    EXPECT_EQ(ui.destroyersLeft->text(), "4 left");
}

TEST_F(Placing, ShipTurnedPastTheEdgeIsOutOfBoundsAfterTheSound)
{
    ui.cruiserChoice->setChecked(true);
    driver.press(ui.ownBoard, 0, 0, Qt::RightButton); // vertical cruiser, 30 x 90
    driver.move(ui.ownBoard, 285, 255);                // bottom-right corner: Left 270, Top 210
    ASSERT_EQ(ui.placementOutline->geometry(), QRect(270, 210, 30, 90));
    driver.press(ui.ownBoard, 285, 255, Qt::RightButton); // turned, not moved: sticks out
    // The turned cruiser reaches from x = 270 to 360, past the board's 300. The press must use the
    // outline where it is; a move first would clamp it back onto the board and the ship would fit.
    driver.press(ui.ownBoard, 285, 255);
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"});
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"Out of bounds error"});
    EXPECT_EQ(shipsPlaced(), 0);
    EXPECT_EQ(ui.cruisersLeft->text(), "2 left");
}

TEST_F(Placing, TheTenthShipSelectsClearAndEnablesStart)
{
    driver.placeFleet();
    EXPECT_EQ(shipsPlaced(), 10);
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty()) << fakes.dialogs.messages.join(" / ").toStdString();
    for (QRadioButton* choice : {ui.battleshipChoice, ui.cruiserChoice, ui.submarineChoice, ui.destroyerChoice})
        EXPECT_FALSE(choice->isEnabled());
    for (QLabel* counter : {ui.battleshipsLeft, ui.cruisersLeft, ui.submarinesLeft, ui.destroyersLeft})
        EXPECT_EQ(counter->text(), "0 left");
    // With no ship left to choose, the choice falls to clearing, whose outline is a single red
    // cell.
    EXPECT_TRUE(ui.clearChoice->isChecked());
    EXPECT_EQ(outline(), QSize(30, 30));
    EXPECT_EQ(ui.placementOutline->lineColour(), QColor(255, 0, 0));
    EXPECT_TRUE(ui.startButton->isEnabled());
}

TEST_F(Placing, ClearRemovesTheWholeShipAndReopensItsChoice)
{
    driver.placeFleet();
    // A "Clear" press on the middle cell of the cruiser at (5..7, 0).
    driver.move(ui.ownBoard, 6 * 30 + 15, 15);
    driver.press(ui.ownBoard, 6 * 30 + 15, 15);
    // One press on any cell of a ship is meant to empty all its cells, in the grid and in the
    // picture alike.
    for (int x : {5, 6, 7}) {
        EXPECT_EQ(window.match().ownGrid().at(x, 0), 0);
        EXPECT_EQ(driver.cell(ui.ownBoard, x, 0), pictures.tile);
    }
    EXPECT_TRUE(ui.cruiserChoice->isEnabled());
    EXPECT_EQ(ui.cruisersLeft->text(), "1 left");
    EXPECT_FALSE(ui.startButton->isEnabled());
    // The reopened cruiser does not take the choice over, so a further press still clears.
    EXPECT_TRUE(ui.clearChoice->isChecked());
    EXPECT_EQ(window.match().ownFleet().slot(2), nullptr) << "the cruiser's slot is free again";

    // A press on water removes nothing; the next ship fills the free slot.
    driver.move(ui.ownBoard, 9 * 30 + 15, 9 * 30 + 15);
    driver.press(ui.ownBoard, 9 * 30 + 15, 9 * 30 + 15);
    EXPECT_EQ(ui.cruisersLeft->text(), "1 left");
    // The new cruiser goes into slot 2, the gap, and not behind the last ship; the fleet is whole
    // again and Start opens.
    driver.place({5, 0, model::kHorizontal, 3});
    ASSERT_NE(window.match().ownFleet().slot(2), nullptr);
    EXPECT_TRUE(ui.startButton->isEnabled());
}
