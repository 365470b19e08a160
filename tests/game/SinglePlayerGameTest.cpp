#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "WindowDriver.h"
#include "model/Rules.h"
#include "platform/Blit.h"
#include "platform/OutlineShape.h"
#include "support/FakeServices.h"

namespace {

class SinglePlayerGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver.startSinglePlayer();
        driver.placeFleet();
        window.onStartClicked();
        fakes.sound.played.clear();
    }

    std::vector<model::Cell> computerCells(bool ships) const
    {
        std::vector<model::Cell> cells;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                if ((window.computerGrid.at(x, y) != 0) == ships)
                    cells.push_back({x, y});
        return cells;
    }

    int cellsKnownToTheComputer() const
    {
        int known = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                known += window.computerAim.aimGrid.at(x, y) != 0;
        return known;
    }

    testing_support::FakeServices fakes;
    game::MainWindow window{fakes.services()};
    testing_support::WindowDriver driver{window};
};

} // namespace

TEST_F(SinglePlayerGame, StartOpensPlayWithTheUsersTurn)
{
    EXPECT_TRUE(window.ui.opponentBoard->isEnabled());
    EXPECT_FALSE(window.ui.ownBoard->isEnabled());
    EXPECT_TRUE(window.playerTurn);
    EXPECT_FALSE(window.opponentTurn);
    EXPECT_EQ(window.ui.statusLine->text(), "It is your turn!");
    EXPECT_TRUE(window.ui.blinkTimer->enabled());
    EXPECT_TRUE(window.ui.radarTimer->enabled());
    EXPECT_FALSE(window.ui.bigShip->isHidden());
    EXPECT_TRUE(window.ui.chatLog->isHidden());
    EXPECT_FALSE(window.ui.chatInput->isEnabled());
    EXPECT_TRUE(window.ui.shipChooser->isHidden());
    EXPECT_TRUE(window.ui.startButton->isHidden());
    EXPECT_TRUE(window.ui.placementOutline->isHidden());
    EXPECT_EQ(driver.cell(window.ui.opponentBoard, 3, 3), window.pictures.tile);
    EXPECT_EQ(driver.cell(window.ui.ownBoard, 9, 0), window.pictures.water);
}

TEST_F(SinglePlayerGame, EachShotPassesTheTurnToTheComputerAndBack)
{
    const model::Cell water = computerCells(false).front();
    window.fireAt(30 * water.x + 15, 30 * water.y + 15);
    EXPECT_FALSE(window.ui.opponentBoard->isEnabled()) << "no second shot during the splash";
    EXPECT_EQ(fakes.sound.played, QStringList{"miss.wav"});
    EXPECT_EQ(cellsKnownToTheComputer(), 0);

    driver.finishShotAnimation();
    EXPECT_GE(cellsKnownToTheComputer(), 1) << "the computer fired back";
    EXPECT_TRUE(window.ui.opponentBoard->isEnabled());
    EXPECT_TRUE(window.playerTurn);
    EXPECT_EQ(window.ui.statusLine->text(), "It is your turn!");
    EXPECT_EQ(fakes.sound.played, QStringList{"miss.wav"}) << "the computer's shot is silent";

    // A cell already fired at is ignored: the user keeps the turn.
    const int known = cellsKnownToTheComputer();
    window.fireAt(30 * water.x + 15, 30 * water.y + 15);
    EXPECT_TRUE(window.ui.opponentBoard->isEnabled());
    EXPECT_FALSE(window.ui.splashTimer->enabled());
    EXPECT_EQ(cellsKnownToTheComputer(), known);
}

TEST_F(SinglePlayerGame, HitAnimationRunsTheStripAtA32PixelPitchAndEndsWithTheWreck)
{
    const model::Cell target = computerCells(true).front();
    window.fireAt(30 * target.x + 15, 30 * target.y + 15);
    ASSERT_TRUE(window.ui.explosionTimer->enabled());
    for (int frame = 0; frame < 18; ++frame) {
        QImage expected = driver.cell(window.ui.opponentBoard, target.x, target.y);
        platform::maskedCopy(expected, 0, 0, 30, 30, window.pictures.hitMask, window.pictures.hit, 32 * frame, 0);
        window.onExplosionTick();
        EXPECT_EQ(driver.cell(window.ui.opponentBoard, target.x, target.y), expected) << "frame " << frame;
        EXPECT_EQ(window.ui.opponentBoard->shown(), window.ui.opponentBoard->image()) << "each frame is shown";
    }
    window.onExplosionTick();
    EXPECT_FALSE(window.ui.explosionTimer->enabled());
    EXPECT_TRUE(window.shotAnimations.explosions().empty());
    EXPECT_EQ(driver.cell(window.ui.opponentBoard, target.x, target.y), window.pictures.shipDead);
}

TEST_F(SinglePlayerGame, SplashShowsFourFramesAndEndsWithTheRings)
{
    const model::Cell water = computerCells(false).back();
    window.fireAt(30 * water.x + 15, 30 * water.y + 15);
    for (int frame = 0; frame < 3; ++frame) {
        window.onSplashTick();
        EXPECT_EQ(driver.cell(window.ui.opponentBoard, water.x, water.y), window.pictures.waterAnim.copy(30 * frame, 0, 30, 30));
    }
    window.onSplashTick();
    EXPECT_FALSE(window.ui.splashTimer->enabled());
    EXPECT_EQ(driver.cell(window.ui.opponentBoard, water.x, water.y), window.pictures.waterMiss);
}

TEST_F(SinglePlayerGame, TheFireTimerRunsFromTheFirstBurningCell)
{
    EXPECT_FALSE(window.ui.fireTimer->enabled()) << "nothing burns yet";
    const std::vector<model::Cell> water = computerCells(false);
    window.computerAim.nextShotX = 9; // open water in the user's fleet
    window.computerAim.nextShotY = 9;
    driver.shootAt(water[0].x, water[0].y);
    EXPECT_FALSE(window.ui.fireTimer->enabled()) << "the computer missed";
    window.computerAim.nextShotX = 0; // the battleship's head
    window.computerAim.nextShotY = 0;
    driver.shootAt(water[1].x, water[1].y);
    EXPECT_EQ(window.fireSpots.nextFireSpot, 2);
    EXPECT_TRUE(window.ui.fireTimer->enabled());
}

TEST_F(SinglePlayerGame, StatusLineBlinksOnlyDuringTheUsersTurn)
{
    const QColor lightBlue(166, 196, 240), teal(0, 192, 192);
    auto background = [&] { return window.ui.statusLine->palette().color(QPalette::Window); };
    EXPECT_EQ(background(), lightBlue);
    window.blinkStatusLine();
    EXPECT_EQ(background(), teal);
    window.blinkStatusLine();
    EXPECT_EQ(background(), lightBlue);
    window.blinkStatusLine();
    window.gameType = 2; // keep the computer from answering, to look at the opponent's turn
    window.opponentName = "Computer";
    window.changeTurn();
    EXPECT_EQ(background(), lightBlue);
    EXPECT_FALSE(window.ui.blinkTimer->enabled());
    EXPECT_EQ(window.ui.statusLine->text(), "It is Computer's turn!");
}

TEST_F(SinglePlayerGame, SinkingTheWholeFleetWinsAndEndsTheProgram)
{
    const std::vector<model::Cell> targets = computerCells(true);
    ASSERT_EQ(targets.size(), 20u);
    int known = 0;
    for (const model::Cell& cell : targets) {
        ASSERT_TRUE(window.ui.opponentBoard->isEnabled());
        const qsizetype soundsBefore = fakes.sound.played.size();
        const qsizetype boxesBefore = fakes.dialogs.messages.size();
        window.fireAt(30 * cell.x + 15, 30 * cell.y + 15);
        EXPECT_EQ(fakes.sound.played.mid(soundsBefore), QStringList{"bang.wav"});
        ASSERT_EQ(window.shotAnimations.explosions().size(), 1u);
        const bool sinks = window.shotAnimations.explosions().front().sinks;
        known = cellsKnownToTheComputer();
        driver.finishShotAnimation();
        if (sinks) {
            EXPECT_EQ(fakes.sound.played.mid(soundsBefore), (QStringList{"bang.wav", "sunk.wav"}));
            EXPECT_EQ(fakes.dialogs.messages.value(boxesBefore), "You sunk Computer's ship");
        } else {
            EXPECT_EQ(fakes.dialogs.messages.size(), boxesBefore);
        }
    }
    EXPECT_EQ(fakes.dialogs.messages.count("You sunk Computer's ship"), 10);
    EXPECT_EQ(fakes.dialogs.messages.back(), "You have defeated Computer\r\nGreat Job!");
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_TRUE(window.ending());
    EXPECT_EQ(cellsKnownToTheComputer(), known) << "the computer does not fire after the last shot";
    EXPECT_FALSE(window.ui.fireTimer->enabled());
    EXPECT_FALSE(window.ui.radarTimer->enabled());
}

TEST_F(SinglePlayerGame, LosingTheLastShipShowsTheComputersFleetThenTheDefeat)
{
    // Steer the computer at the user's ship cells, one per turn.
    std::vector<model::Cell> userShipCells;
    for (const testing_support::Placement& ship : testing_support::kFleet) {
        model::shipClass record;
        record.setValues(ship.x, ship.y, ship.length, ship.direction);
        for (const model::Cell& cell : record.cells())
            userShipCells.push_back(cell);
    }
    QImage boardAtDefeat;
    fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text.startsWith("You have been defeated"))
            boardAtDefeat = window.ui.opponentBoard->shown();
    };
    const std::vector<model::Cell> water = computerCells(false);
    for (std::size_t turn = 0; turn < userShipCells.size(); ++turn) {
        window.computerAim.nextShotX = static_cast<std::int16_t>(userShipCells[turn].x);
        window.computerAim.nextShotY = static_cast<std::int16_t>(userShipCells[turn].y);
        ASSERT_TRUE(window.ui.opponentBoard->isEnabled()) << turn;
        driver.shootAt(water[turn].x, water[turn].y);
    }
    EXPECT_EQ(fakes.dialogs.messages.back(), "You have been defeated by Computer\r\nYou Suck!");
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_EQ(window.fireSpots.nextFireSpot, 20) << "the last hit cell does not burn";
    for (int n = 1; n <= 19; ++n)
        EXPECT_NE(QPoint(window.fireSpots.entry(n).x, window.fireSpots.entry(n).y),
                  QPoint(userShipCells.back().x, userShipCells.back().y));

    // The computer's fleet was revealed before the box opened.
    ASSERT_FALSE(boardAtDefeat.isNull());
    for (const model::Cell& cell : computerCells(true))
        EXPECT_NE(boardAtDefeat.copy(30 * cell.x, 30 * cell.y, 30, 30), window.pictures.tile) << cell.x << "," << cell.y;
    EXPECT_FALSE(window.ui.blinkTimer->enabled());
}

TEST_F(SinglePlayerGame, ClosingTheWindowWhileABoxIsOpenRunsNoFurtherGameLogic)
{
    const model::shipClass* destroyer = window.computerShips.slot(7); // slots 7 to 10 hold one-cell ships
    ASSERT_NE(destroyer, nullptr);
    fakes.dialogs.whileOpen = [&](const QString&) { window.close(); };
    const int known = cellsKnownToTheComputer();
    driver.shootAt(destroyer->headX, destroyer->headY);
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"You sunk Computer's ship"});
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_EQ(cellsKnownToTheComputer(), known) << "the computer does not fire after the end";
    for (platform::Timer* timer : {window.ui.blinkTimer, window.ui.radarTimer, window.ui.splashTimer, window.ui.fireTimer,
                                   window.ui.explosionTimer, window.ui.waitingDotsTimer})
        EXPECT_FALSE(timer->enabled());
}
