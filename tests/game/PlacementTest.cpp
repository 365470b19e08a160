#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "WindowDriver.h"
#include "platform/OutlineShape.h"
#include "support/FakeServices.h"

using testing_support::Placement;

namespace {

class Placing : public ::testing::Test {
protected:
    void SetUp() override { driver.startSinglePlayer(); }

    QSize outline() const { return QSize(int(window.outlineWidth), int(window.outlineHeight)); }
    int shipsPlaced() const
    {
        int count = 0;
        for (int slot = 1; slot <= 10; ++slot)
            count += window.playerShips.slot(slot) != nullptr;
        return count;
    }

    testing_support::FakeServices fakes;
    game::MainWindow window{fakes.services()};
    testing_support::WindowDriver driver{window};
};

} // namespace

TEST_F(Placing, SinglePlayerStartLaysOutTheComputerFleetAndShowsTheChooser)
{
    EXPECT_EQ(window.opponentName, "Computer");
    EXPECT_EQ(window.gameType, 1);
    EXPECT_TRUE(window.computerShips.allSet());
    EXPECT_TRUE(window.ui.gameTypePanel->isHidden());
    EXPECT_FALSE(window.ui.shipChooser->isHidden());
    EXPECT_FALSE(window.ui.ownBoardPanel->isHidden());
    EXPECT_FALSE(window.ui.startButton->isHidden());
    EXPECT_FALSE(window.ui.startButton->isEnabled());
    EXPECT_EQ(window.ui.statusLine->text(), "Status of the game:");
    EXPECT_TRUE(window.ui.placementOutline->isHidden()) << "the outline waits for the mouse";
    EXPECT_EQ(driver.cell(window.ui.ownBoard, 4, 4), window.pictures.tile);
}

TEST_F(Placing, BattleshipIsTheFirstChoiceWithItsPreviewAndOutline)
{
    EXPECT_TRUE(window.ui.battleshipChoice->isChecked());
    EXPECT_EQ(outline(), QSize(120, 30));
    const QImage preview = window.ui.selectionPreview->shown();
    for (int k = 0; k < 4; ++k)
        EXPECT_NE(preview.pixel(30 * k + 15, 15), QColor(166, 196, 240).rgb()) << "section " << k;
    EXPECT_EQ(preview.pixel(135, 15), QColor(166, 196, 240).rgb());
}

TEST_F(Placing, OutlineFollowsThePointerAndStaysOnTheBoard)
{
    struct Case {
        double x, y, left, top;
    };
    // Battleship outline, 120 x 30, centred on the pointer and clamped to the board.
    for (const Case& c : {Case{150, 150, 90, 135}, Case{10, 5, 0, 0}, Case{299, 299, 180, 270}}) {
        window.onOwnBoardMouseMove(c.x, c.y);
        EXPECT_FALSE(window.ui.placementOutline->isHidden());
        EXPECT_DOUBLE_EQ(window.outlineLeft, c.left) << c.x;
        EXPECT_DOUBLE_EQ(window.outlineTop, c.top) << c.y;
    }
}

TEST_F(Placing, OutlineEdgeTenPixelsShortOfABoundaryTakesTheNextCell)
{
    struct Case {
        double left;
        int column;
    };
    for (const Case& c : {Case{49, 1}, Case{50, 2}, Case{19, 0}, Case{20, 1}}) {
        testing_support::FakeServices fresh;
        game::MainWindow w(fresh.services());
        testing_support::WindowDriver(w).startSinglePlayer();
        w.onOwnBoardMouseMove(c.left + 60, 100); // the battleship outline is 120 wide
        w.onOwnBoardPressed(Qt::LeftButton, c.left + 60, 100);
        ASSERT_NE(w.playerShips.slot(1), nullptr) << c.left;
        EXPECT_EQ(w.playerShips.slot(1)->headX, c.column) << c.left;
        EXPECT_EQ(w.playerShips.slot(1)->headY, 3);
    }
}

TEST_F(Placing, RightButtonTurnsTheOutline)
{
    window.onOwnBoardPressed(Qt::RightButton, 0, 0);
    EXPECT_EQ(outline(), QSize(30, 120));
    window.onOwnBoardPressed(Qt::MiddleButton, 0, 0);
    EXPECT_EQ(outline(), QSize(120, 30));
    window.ui.destroyerChoice->setChecked(true);
    window.onOwnBoardPressed(Qt::RightButton, 0, 0);
    EXPECT_EQ(outline(), QSize(30, 30));
    EXPECT_EQ(shipsPlaced(), 0);
}

TEST_F(Placing, VerticalShipTakesTheColumnUnderThePointer)
{
    driver.place({3, 4, model::kVertical, 3});
    const model::shipClass* ship = window.playerShips.slot(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->direction, model::kVertical);
    EXPECT_EQ(QPoint(ship->headX, ship->headY), QPoint(3, 4));
    for (int y : {4, 5, 6})
        EXPECT_EQ(window.playerGrid.at(3, y), 3);
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"});
}

TEST_F(Placing, PlacingTheBattleshipMovesTheChoiceOnToCruiser)
{
    driver.place({0, 0, model::kHorizontal, 4});
    EXPECT_EQ(window.ui.battleshipsLeft->text(), "0 left");
    EXPECT_FALSE(window.ui.battleshipChoice->isEnabled());
    EXPECT_TRUE(window.ui.cruiserChoice->isChecked());
    EXPECT_EQ(outline(), QSize(90, 30));
    // The preview shows three sections and blank panel after them.
    const QImage preview = window.ui.selectionPreview->image();
    EXPECT_NE(preview.copy(60, 0, 30, 30), preview.copy(100, 0, 30, 30));
    EXPECT_EQ(preview.pixel(100, 15), QColor(166, 196, 240).rgb());
}

TEST_F(Placing, TouchingShipsAreRefusedWithoutSoundOrChange)
{
    driver.place({4, 4, model::kHorizontal, 4});
    fakes.sound.played.clear();
    const model::Grid before = window.playerGrid;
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
            EXPECT_EQ(window.playerGrid.at(x, y), before.at(x, y));
    EXPECT_EQ(window.ui.destroyersLeft->text(), "4 left");
}

TEST_F(Placing, ShipTurnedPastTheEdgeIsOutOfBoundsAfterTheSound)
{
    window.ui.cruiserChoice->setChecked(true);
    window.onOwnBoardPressed(Qt::RightButton, 0, 0); // vertical cruiser, 30 x 90
    window.onOwnBoardMouseMove(285, 255);              // bottom-right corner: Left 270, Top 210
    ASSERT_DOUBLE_EQ(window.outlineLeft, 270);
    ASSERT_DOUBLE_EQ(window.outlineTop, 210);
    window.onOwnBoardPressed(Qt::RightButton, 285, 255); // turned, not moved: sticks out
    window.onOwnBoardPressed(Qt::LeftButton, 285, 255);
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"});
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"Out of bounds error"});
    EXPECT_EQ(shipsPlaced(), 0);
    EXPECT_EQ(window.ui.cruisersLeft->text(), "2 left");
}

TEST_F(Placing, TheTenthShipSelectsClearAndEnablesStart)
{
    driver.placeFleet();
    EXPECT_EQ(shipsPlaced(), 10);
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty()) << fakes.dialogs.messages.join(" / ").toStdString();
    for (QRadioButton* choice : {window.ui.battleshipChoice, window.ui.cruiserChoice, window.ui.submarineChoice, window.ui.destroyerChoice})
        EXPECT_FALSE(choice->isEnabled());
    for (QLabel* counter : {window.ui.battleshipsLeft, window.ui.cruisersLeft, window.ui.submarinesLeft, window.ui.destroyersLeft})
        EXPECT_EQ(counter->text(), "0 left");
    EXPECT_TRUE(window.ui.clearChoice->isChecked());
    EXPECT_EQ(outline(), QSize(30, 30));
    EXPECT_EQ(window.ui.placementOutline->lineColour(), QColor(255, 0, 0));
    EXPECT_TRUE(window.ui.startButton->isEnabled());
}

TEST_F(Placing, ClearRemovesTheWholeShipAndReopensItsChoice)
{
    driver.placeFleet();
    // A "Clear" press on the middle cell of the cruiser at (5..7, 0).
    window.onOwnBoardMouseMove(6 * 30 + 15, 15);
    window.onOwnBoardPressed(Qt::LeftButton, 6 * 30 + 15, 15);
    for (int x : {5, 6, 7}) {
        EXPECT_EQ(window.playerGrid.at(x, 0), 0);
        EXPECT_EQ(driver.cell(window.ui.ownBoard, x, 0), window.pictures.tile);
    }
    EXPECT_TRUE(window.ui.cruiserChoice->isEnabled());
    EXPECT_EQ(window.ui.cruisersLeft->text(), "1 left");
    EXPECT_FALSE(window.ui.startButton->isEnabled());
    EXPECT_TRUE(window.ui.clearChoice->isChecked());
    EXPECT_EQ(window.playerShips.slot(2), nullptr) << "the cruiser's slot is free again";

    // A press on water removes nothing; the next ship fills the free slot.
    window.onOwnBoardMouseMove(9 * 30 + 15, 9 * 30 + 15);
    window.onOwnBoardPressed(Qt::LeftButton, 9 * 30 + 15, 9 * 30 + 15);
    EXPECT_EQ(window.ui.cruisersLeft->text(), "1 left");
    driver.place({5, 0, model::kHorizontal, 3});
    ASSERT_NE(window.playerShips.slot(2), nullptr);
    EXPECT_TRUE(window.ui.startButton->isEnabled());
}
