/*
 * Plays whole games against the computer through the window, with fake dialogs and sounds, and
 * with timers that are ticked by hand. The fixture places the user's fleet and presses Start, so
 * each test opens on the user's turn. A shot changes the match at once, then an animation runs on
 * its timer, and only after it does the computer fire back or the game end. Tests that need to see
 * the state behind an open box hook into the dialogs, since the game stands still inside that
 * call. Expected cells come from the computer's grid, as its fleet differs from game to game.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

#include "GameWindowTest.h"
#include "gfx/PictureSet.h"
#include "model/Rules.h"
#include "platform/Blit.h"
#include "platform/OutlineShape.h"
#include "support/GridCells.h"

namespace {

using testing_support::shipCells;
using testing_support::waterCells;

class SinglePlayerGame : public testing_support::GameWindowTest {
protected:
    void SetUp() override
    {
        driver.startSinglePlayer();
        driver.placeFleet();
        ui.startButton->click();
        // Placing ships makes sounds as well; without this the exact sound lists below would begin
        // with them.
        fakes.sound.played.clear();
    }

    // Every slot of the computer's fleet must be filled, as it is after the start, because the
    // pointers are used unchecked. Sunk ships keep their slots.
    int sunkShips() const
    {
        int sunk = 0;
        for (int slot = 1; slot <= 10; ++slot)
            sunk += window.match().computerFleet().slot(slot)->isDead();
        return sunk;
    }

    // Tells whether the computer has fired: its aim grid is all zero until its first shot. One
    // shot may mark several cells, so compare counts for change and not as a number of shots. It
    // needs a computer player that has a normalAim().
    int cellsKnownToTheComputer() const
    {
        int known = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                known += window.match().computer().normalAim()->aimGrid.at(x, y) != 0;
        return known;
    }

    const gfx::PictureSet& pictures = gfx::PictureSet::shared();
};

} // namespace

TEST_F(SinglePlayerGame, StartOpensPlayWithTheUsersTurn)
{
    EXPECT_TRUE(ui.opponentBoardTakesShots());
    EXPECT_FALSE(ui.ownBoardTakesClicks());
    EXPECT_TRUE(window.match().yourMove());
    EXPECT_FALSE(window.match().opponentsMove());
    EXPECT_EQ(ui.statusLine->text(), "It is your turn!");
    EXPECT_TRUE(ui.blinkTimer->enabled());
    EXPECT_TRUE(ui.radarTimer->enabled());
    EXPECT_FALSE(ui.bigShip->isHidden());
    EXPECT_TRUE(ui.chatLog->isHidden());
    EXPECT_FALSE(ui.chatInput->isEnabled());
    EXPECT_TRUE(ui.shipChooser->isHidden());
    EXPECT_TRUE(ui.startButton->isHidden());
    EXPECT_TRUE(ui.placementOutline->isHidden());
    EXPECT_EQ(driver.cell(ui.opponentBoard, 3, 3), pictures.tile);
    // The user's empty cells change from tile to water once play starts, while the computer's
    // board stays tiled and gives nothing away.
    EXPECT_EQ(driver.cell(ui.ownBoard, 9, 0), pictures.water);

    // The sweep begins at frame 1 of its strip.
    QImage radar = ui.radar->image().copy();
    // The strip holds frames 75 pixels wide, so a source x of 75 is frame 1. The frame is masked
    // onto a copy of the radar as it looked before the tick.
    platform::maskedCopy(radar, 0, 0, 75, 75, pictures.radarMask, pictures.radar, 75, 0);
    driver.tick(ui.radarTimer, 1);
    EXPECT_EQ(ui.radar->shown(), radar);
}

TEST_F(SinglePlayerGame, EachShotPassesTheTurnToTheComputerAndBack)
{
    const model::Cell water = waterCells(window.match().computerGrid()).front();
    driver.fireAt(water.x, water.y);
    EXPECT_FALSE(ui.opponentBoardTakesShots()) << "no second shot during the splash";
    EXPECT_EQ(fakes.sound.played, QStringList{"miss.wav"});
    // The shot is already decided, but the computer has to wait for the splash to end.
    EXPECT_EQ(cellsKnownToTheComputer(), 0);

    driver.finishShotAnimation();
    EXPECT_GE(cellsKnownToTheComputer(), 1) << "the computer fired back";
    EXPECT_TRUE(ui.opponentBoardTakesShots());
    EXPECT_TRUE(window.match().yourMove());
    EXPECT_EQ(ui.statusLine->text(), "It is your turn!");
    EXPECT_EQ(fakes.sound.played, QStringList{"miss.wav"}) << "the computer's shot is silent";

    // A cell already fired at is ignored: the user keeps the turn.
    const int known = cellsKnownToTheComputer();
    // The same cell again: no splash starts and the computer learns nothing new, so the turn was
    // not used up.
    driver.fireAt(water.x, water.y);
    EXPECT_TRUE(ui.opponentBoardTakesShots());
    EXPECT_FALSE(ui.splashTimer->enabled());
    EXPECT_EQ(cellsKnownToTheComputer(), known);
}

TEST_F(SinglePlayerGame, HitAnimationRunsTheStripAtA32PixelPitchAndEndsWithTheWreck)
{
    const model::Cell target = shipCells(window.match().computerGrid()).front();
    driver.fireAt(target.x, target.y);
    ASSERT_TRUE(ui.explosionTimer->enabled());
    // Frames are 30 pixels wide but begin 32 apart in the strip: frame 2 covers x = 64 to 93, and
    // the last, frame 17, begins at 544.
    for (int frame = 0; frame < 18; ++frame) {
        // Must be read before the tick. Each frame is masked onto whatever the cell already shows,
        // so the expected picture builds on the previous frame.
        QImage expected = driver.cell(ui.opponentBoard, target.x, target.y);
        platform::maskedCopy(expected, 0, 0, 30, 30, pictures.hitMask, pictures.hit, 32 * frame, 0);
        ui.explosionTimer->tick();
        EXPECT_EQ(driver.cell(ui.opponentBoard, target.x, target.y), expected) << "frame " << frame;
        // The board has an image it draws into and a picture that is on screen; a frame drawn but
        // not brought to the screen would fail here.
        EXPECT_EQ(ui.opponentBoard->shown(), ui.opponentBoard->image()) << "each frame is shown";
    }
    // The nineteenth tick draws no frame: it ends the explosion, leaves the wreck and stops the
    // timer.
    ui.explosionTimer->tick();
    EXPECT_FALSE(ui.explosionTimer->enabled()) << "no explosion is left";
    EXPECT_EQ(driver.cell(ui.opponentBoard, target.x, target.y), pictures.shipDead);
}

TEST_F(SinglePlayerGame, SplashShowsFourFramesAndEndsWithTheRings)
{
    const model::Cell water = waterCells(window.match().computerGrid()).back();
    driver.fireAt(water.x, water.y);
    // Only three frames come from the strip, at x = 0, 30 and 60. They are copied whole, without a
    // mask, and the fourth tick puts the lasting picture of the miss in their place.
    for (int frame = 0; frame < 3; ++frame) {
        ui.splashTimer->tick();
        EXPECT_EQ(driver.cell(ui.opponentBoard, water.x, water.y), pictures.waterAnim.copy(30 * frame, 0, 30, 30));
    }
    ui.splashTimer->tick();
    EXPECT_FALSE(ui.splashTimer->enabled());
    EXPECT_EQ(driver.cell(ui.opponentBoard, water.x, water.y), pictures.waterMiss);
}

TEST_F(SinglePlayerGame, TheFireTimerRunsFromTheFirstBurningCell)
{
    EXPECT_FALSE(ui.fireTimer->enabled()) << "nothing burns yet";
    // Turns on the computer's water until the computer hits a ship of the user's.
    std::optional<model::Cell> hit;
    // Firing at water keeps the computer's fleet whole, so the game goes on and the computer gets
    // a turn after every shot.
    for (const model::Cell& water : waterCells(window.match().computerGrid())) {
        const model::Grid before = window.match().ownGrid();
        driver.shootAt(water.x, water.y);
        // The computer fires once in a turn, so at most one cell differs from the copy, and both
        // loops stop as soon as it is found.
        for (int x = 0; x < 10 && !hit; ++x)
            for (int y = 0; y < 10 && !hit; ++y)
                if (window.match().ownGrid().at(x, y) != before.at(x, y))
                    hit = model::Cell{x, y};
        if (hit)
            break;
        ASSERT_FALSE(ui.fireTimer->enabled()) << "the computer missed, nothing burns";
    }
    ASSERT_TRUE(hit);
    EXPECT_TRUE(ui.fireTimer->enabled());

    // A tick shows the flames (then puts the hull back off screen): on that cell alone.
    driver.tick(ui.fireTimer, 1);
    // The flames are only on screen, while the off-screen image already has the hull again. A
    // difference between the two therefore marks a burning cell, and there must be exactly one.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(ui.ownBoard->shown().copy(30 * x, 30 * y, 30, 30) != driver.cell(ui.ownBoard, x, y),
                      (model::Cell{x, y} == *hit))
                << x << "," << y;
}

TEST_F(SinglePlayerGame, StatusLineBlinksOnlyDuringTheUsersTurn)
{
    const QColor lightBlue(166, 196, 240), teal(0, 192, 192);
    // Reads the colour anew at each call, as every tick swaps it.
    auto background = [&] { return ui.statusLine->backdrop(); };
    EXPECT_EQ(background(), lightBlue);
    driver.tick(ui.blinkTimer, 1);
    EXPECT_EQ(background(), teal);
    driver.tick(ui.blinkTimer, 1);
    EXPECT_EQ(background(), lightBlue);

    // The computer's turn stays on screen only while its winning shot's box is open.
    // The line is teal whenever a turn passes to the computer.
    QString text;
    QColor colour;
    bool blinking = true;
    // Takes down the line's state from inside the box, because after the defeat is answered the
    // game ends and that moment is gone.
    fakes.dialogs.whileOpen = [&](const QString& box) {
        if (box.startsWith("You have been defeated")) {
            text = ui.statusLine->text();
            colour = background();
            blinking = ui.blinkTimer->enabled();
        }
    };
    driver.tick(ui.blinkTimer, 1);
    // Before each shot the line is made teal, so that finding light blue at the defeat proves it
    // was reset and not merely caught in that phase. The tick is conditional because ticking a
    // teal line would turn it back.
    driver.shootInTurn(driver.shotsTheComputerOutlasts(), [&] {
        if (background() != teal)
            driver.tick(ui.blinkTimer, 1);
    });
    ASSERT_TRUE(fakes.lifetime.ending()) << "the computer won";
    EXPECT_EQ(text, "It is Computer's turn!");
    EXPECT_EQ(colour, lightBlue);
    EXPECT_FALSE(blinking);
}

TEST_F(SinglePlayerGame, SinkingTheWholeFleetWinsAndEndsTheProgram)
{
    const std::vector<model::Cell> targets = shipCells(window.match().computerGrid());
    // One ship of four cells, two of three, three of two and four of one: 4 + 6 + 6 + 4 = 20.
    ASSERT_EQ(targets.size(), 20u);
    int known = 0;
    for (const model::Cell& cell : targets) {
        ASSERT_TRUE(ui.opponentBoardTakesShots());
        // Marks the ends of the lists, so that mid() and value() below look only at what this shot
        // adds.
        const qsizetype soundsBefore = fakes.sound.played.size();
        const qsizetype boxesBefore = fakes.dialogs.messages.size();
        const int sunkBefore = sunkShips();
        driver.fireAt(cell.x, cell.y);
        EXPECT_EQ(fakes.sound.played.mid(soundsBefore), QStringList{"bang.wav"});
        ASSERT_TRUE(ui.explosionTimer->enabled());
        // The ship is dead in the match as soon as the shot is fired, although its sound and box
        // come after the explosion. That allows the outcome to be known before the animation is
        // finished.
        const bool sinks = sunkShips() > sunkBefore;
        // Taken anew before each animation, so after the loop it holds the count from just before
        // the last shot was completed.
        known = cellsKnownToTheComputer();
        driver.finishShotAnimation();
        if (sinks) {
            EXPECT_EQ(fakes.sound.played.mid(soundsBefore), (QStringList{"bang.wav", "sunk.wav"}));
            // value() gives an empty string when no box was added, so a missing message fails the
            // comparison without reading past the list.
            EXPECT_EQ(fakes.dialogs.messages.value(boxesBefore), "You sunk Computer's ship");
        } else {
            EXPECT_EQ(fakes.dialogs.messages.size(), boxesBefore);
        }
    }
    EXPECT_EQ(fakes.dialogs.messages.count("You sunk Computer's ship"), 10);
    EXPECT_EQ(fakes.dialogs.messages.back(), "You have defeated Computer\r\nGreat Job!");
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_TRUE(fakes.lifetime.ending());
    EXPECT_EQ(cellsKnownToTheComputer(), known) << "the computer does not fire after the last shot";
    EXPECT_FALSE(ui.fireTimer->enabled());
    EXPECT_FALSE(ui.radarTimer->enabled());
}

TEST_F(SinglePlayerGame, LosingTheLastShipShowsTheComputersFleetThenTheDefeat)
{
    const QImage ownAtStart = ui.ownBoard->shown();
    QImage boardAtDefeat, ownAtDefeat;
    // Both boards are captured at the moment the defeat is announced. The fire timer is ticked by
    // hand first, since flames reach the screen only on a tick.
    fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text.startsWith("You have been defeated")) {
            boardAtDefeat = ui.opponentBoard->shown();
            driver.tick(ui.fireTimer, 1); // timers run on while a box is open
            ownAtDefeat = ui.ownBoard->shown();
        }
    };
    // The user fires at water while there is any; the computer's hits are found on
    // the user's board, the last one by the turn that ends the game.
    model::Grid before = window.match().ownGrid();
    std::vector<model::Cell> hits;
    // The callback runs after each turn, the last one included, and compares the user's grid with
    // the copy from the turn before. Renewing the copy keeps a cell from being listed twice.
    driver.shootInTurn(driver.shotsTheComputerOutlasts(), [&] {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                if (window.match().ownGrid().at(x, y) != before.at(x, y))
                    hits.push_back({x, y});
        before = window.match().ownGrid();
    });
    EXPECT_EQ(fakes.dialogs.messages.back(), "You have been defeated by Computer\r\nYou Suck!");
    EXPECT_EQ(fakes.quits, 1);
    // Equal to the user's 20 ship cells: the computer's misses leave this grid unchanged, so the
    // list holds hits alone.
    ASSERT_EQ(hits.size(), 20u);

    // The hits before the last burn; the last hit cell does not.
    ASSERT_FALSE(ownAtDefeat.isNull());
    auto cellOf = [](const QImage& board, model::Cell cell) { return board.copy(30 * cell.x, 30 * cell.y, 30, 30); };
    // Written as n + 1 < size so that the last hit is left out and an empty list gives no pass;
    // size() - 1 would wrap round to a huge number there.
    for (std::size_t n = 0; n + 1 < hits.size(); ++n)
        EXPECT_NE(cellOf(ownAtDefeat, hits[n]), cellOf(ownAtStart, hits[n])) << hits[n].x << "," << hits[n].y;
    // The winning shot ends the game before its cell is set on fire, so that cell looks as it did
    // at the start.
    EXPECT_EQ(cellOf(ownAtDefeat, hits.back()), cellOf(ownAtStart, hits.back()));

    // The computer's fleet was revealed before the box opened.
    ASSERT_FALSE(boardAtDefeat.isNull());
    // The user fired at water only, so ship pictures on these cells can come from nothing but the
    // reveal.
    for (const model::Cell& cell : shipCells(window.match().computerGrid()))
        EXPECT_NE(cellOf(boardAtDefeat, cell), pictures.tile) << cell.x << "," << cell.y;
    EXPECT_FALSE(ui.blinkTimer->enabled());
}

TEST_F(SinglePlayerGame, ClosingTheWindowWhileABoxIsOpenRunsNoFurtherGameLogic)
{
    // A one-cell ship sinks at the first hit and so opens a box with a single shot, in the middle
    // of the turn.
    const model::Ship* destroyer = window.match().computerFleet().slot(7); // slots 7 to 10 hold one-cell ships
    ASSERT_NE(destroyer, nullptr);
    fakes.dialogs.whileOpen = [&](const QString&) { window.close(); };
    const int known = cellsKnownToTheComputer();
    driver.shootAt(destroyer->headX, destroyer->headY);
    // Just one message: once the box returns, the rest of the turn must notice that the program is
    // ending and stop.
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"You sunk Computer's ship"});
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_EQ(cellsKnownToTheComputer(), known) << "the computer does not fire after the end";
    for (platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer,
                                   ui.explosionTimer, ui.waitingDotsTimer})
        EXPECT_FALSE(timer->enabled());
}

// A won game, another asked for: the second starts clean, as the first did, with
// a new computer fleet; it is lost, and no third is wanted.
TEST_F(SinglePlayerGame, TwoGamesInARowTheSecondStartsClean)
{
    // One yes for the question after the first game; the question after the second finds no
    // further yes, and the program ends.
    fakes.dialogs.replies = {true};
    const model::Grid firstFleet = window.match().computerGrid();
    driver.fireAt(0, 0); // a burning cell or a miss on the own board, and a radar sweep, to be gone after
    driver.finishShotAnimation();
    driver.shootInTurn(shipCells(window.match().computerGrid()));
    ASSERT_EQ(fakes.dialogs.questions.size(), 1);
    // If (0, 0) was a ship cell, the shot counts among the 20 hits; if it was water, it is a 21st
    // shot.
    const int shots = fakes.dialogs.questions.front().contains("You fired 21 shots") ? 21 : 20;
    // The percentage is rounded to the nearest whole number by adding half the divisor: for 21
    // shots (2000 + 10) / 21 = 95, for 20 shots 2010 / 20 = 100.
    EXPECT_EQ(fakes.dialogs.questions.front(), "You fired " + QString::number(shots) + " shots and hit 20 (" +
                                                   QString::number((2000 + shots / 2) / shots) +
                                                   "%).\r\nGames against Computer: 1 won, 0 lost.\r\n\r\nPlay again?");
    EXPECT_EQ(fakes.quits, 0);

    // Placement, as when the first game began.
    EXPECT_FALSE(ui.shipChooser->isHidden());
    EXPECT_FALSE(ui.startButton->isHidden());
    EXPECT_FALSE(ui.startButton->isEnabled());
    EXPECT_TRUE(ui.opponentBoardPanel->isHidden());
    EXPECT_TRUE(ui.bigShip->isHidden());
    EXPECT_TRUE(ui.radar->isHidden());
    EXPECT_TRUE(ui.chatInput->isHidden());
    EXPECT_TRUE(ui.battleshipChoice->isChecked());
    for (QLabel* counter : {ui.battleshipsLeft, ui.cruisersLeft, ui.submarinesLeft, ui.destroyersLeft})
        EXPECT_NE(counter->text(), "0 left");
    EXPECT_EQ(ui.destroyersLeft->text(), "4 left");
    EXPECT_EQ(ui.statusLine->text(), "Status of the game:");
    // A timer left running from the first game would go on drawing flames or sweeps over the new
    // placement.
    for (platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer, ui.explosionTimer})
        EXPECT_FALSE(timer->enabled());
    // Covers all hundred cells, as the first game's ships, wrecks and misses could lie anywhere on
    // the user's board.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(driver.cell(ui.ownBoard, x, y), pictures.tile) << x << "," << y;
    EXPECT_EQ(window.match().shotsFired(), 0);
    EXPECT_FALSE(window.match().yourMove());
    // One differing cell is enough to make the fleets count as different.
    bool sameFleet = true;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            sameFleet = sameFleet && window.match().computerGrid().at(x, y) == firstFleet.at(x, y);
    EXPECT_FALSE(sameFleet) << "a new computer fleet";
    // The score is the one thing that outlives the first game; it also feeds the next summary.
    EXPECT_EQ(ui.scoreLabel->text(), "Won 1, lost 0");
    EXPECT_FALSE(ui.scoreLabel->isHidden());

    // The second game plays as the first, and is lost.
    driver.placeFleet();
    ASSERT_TRUE(ui.startButton->isEnabled());
    ui.startButton->click();
    ASSERT_TRUE(ui.opponentBoardTakesShots());
    EXPECT_EQ(ui.statusLine->text(), "It is your turn!");
    EXPECT_TRUE(ui.radarTimer->enabled());
    driver.shootInTurn(driver.shotsTheComputerOutlasts());
    EXPECT_EQ(fakes.dialogs.messages.back(), "You have been defeated by Computer\r\nYou Suck!");
    ASSERT_EQ(fakes.dialogs.questions.size(), 2);
    EXPECT_TRUE(fakes.dialogs.questions.back().endsWith("Games against Computer: 1 won, 1 lost.\r\n\r\nPlay again?"));
    EXPECT_EQ(ui.scoreLabel->text(), "Won 1, lost 1");
    // The program ends once, after the second game and not after the first.
    EXPECT_EQ(fakes.quits, 1);
}

TEST_F(SinglePlayerGame, ClosingTheWindowWhileAskedForAnotherGameEndsTheProgram)
{
    // The yes is ready, but the window closes while the question is still open; the ending must
    // outweigh the answer.
    fakes.dialogs.replies = {true};
    // Waits for the closing question itself, since boxes for sunk ships and for the victory open
    // before it.
    fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text.endsWith("Play again?"))
            window.close();
    };
    driver.shootInTurn(shipCells(window.match().computerGrid()));
    EXPECT_EQ(fakes.dialogs.questions.size(), 1);
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_TRUE(ui.shipChooser->isHidden()) << "no second game";
    for (platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.fireTimer, ui.explosionTimer})
        EXPECT_FALSE(timer->enabled());
}
