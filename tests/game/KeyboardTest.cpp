/*
 * Plays the window by key presses sent to whichever widget has the focus, from the game-type panel
 * through placement to the end of a game. Focus is therefore the state these tests depend on: a
 * board must hold it before its cursor can be moved, and a button before Space can press it. Timer
 * ticks are not user input, so the separate driver supplies them. Results are read from the match,
 * the recorded dialogs and sounds, and images of the board.
 */
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "KeyboardWindow.h"

namespace {

using testing_support::KeyDriver;

class Keyboard : public testing_support::KeyboardWindow {
protected:
    // Begin a single-player game with keys: the choice is selected from the start.
    void beginSinglePlayer()
    {
        ASSERT_TRUE(KeyDriver::tabTo(ui.beginButton));
        KeyDriver::press(Qt::Key_Space);
        ASSERT_EQ(KeyDriver::focus(), ui.ownBoard) << "placement begins on the own board";
    }

    // grab() paints the widget together with its children, so the cursor frame, a child widget,
    // appears here although it is absent from image() and shown().
    static QImage frameOf(QWidget* board)
    {
        return board->grab().toImage();
    }
};

TEST_F(Keyboard, ASinglePlayerGameIsPlacedAndPlayedWithKeysOnly)
{
    beginSinglePlayer();
    EXPECT_EQ(KeyDriver::cursor(ui.ownBoard), (model::Cell{0, 0}));
    keys.placeFleet();
    ASSERT_TRUE(window.match().fleetComplete());
    for (const testing_support::Placement& ship : testing_support::kFleet)
        EXPECT_NE(window.match().ownFleet().shipWithHead({ship.x, ship.y}), nullptr) << ship.x << "," << ship.y;

    ASSERT_TRUE(KeyDriver::tabTo(ui.startButton));
    KeyDriver::press(Qt::Key_Space);
    ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard) << "play begins on the opponent's board";

    int shots = 0;
    for (int y = 0; y < 10 && fakes.quits == 0; ++y) {
        for (int x = 0; x < 10 && fakes.quits == 0; ++x) {
            ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard) << "the board keeps the focus through the computer's move";
            keys.fireAt({x, y});
            ++shots;
            driver.finishShotAnimation();
        }
    }
    EXPECT_EQ(fakes.quits, 1) << "the game ended";
    const QString last = fakes.dialogs.messages.last();
    EXPECT_TRUE(last.startsWith("You have defeated Computer") || last.startsWith("You have been defeated by Computer"))
        << last.toStdString();
    // Shot n went to column n % 10 of row n / 10, so shot 23 is cell (3, 2). Only the cells
    // reached before the game ended are checked.
    for (int n = 0; n < shots; ++n)
        EXPECT_TRUE(window.match().firedAt({n % 10, n / 10})) << n;
}

TEST_F(Keyboard, PlacementKeysActAsTheMouseDoes)
{
    beginSinglePlayer();
    KeyDriver::press(Qt::Key_Left);
    KeyDriver::press(Qt::Key_Up);
    EXPECT_EQ(KeyDriver::cursor(ui.ownBoard), (model::Cell{0, 0})) << "the cursor stops at the edges";

    KeyDriver::cursorTo({8, 0});
    EXPECT_EQ(ui.placementOutline->geometry(), QRect(240, 0, 120, 30)) << "the outline follows, head on the cursor";
    // The outline is 120 pixels wide, four cells of 30, so from column 8 the ship would reach
    // column 11, past the last column, 9.
    KeyDriver::press(Qt::Key_Return);
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"Out of bounds error"});
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"});

    KeyDriver::press(Qt::Key_R);
    EXPECT_EQ(ui.placementOutline->geometry(), QRect(240, 0, 30, 120)) << "R turns the ship";
    KeyDriver::press(Qt::Key_Space);
    EXPECT_EQ(window.match().ownGrid().at(8, 3), 4) << "placed downwards from I1";

    // This cell is next to the ship standing in column 8, rows 0 to 3, so the next ship would
    // touch or overlap it whichever way it is turned.
    KeyDriver::cursorTo({7, 2});
    KeyDriver::press(Qt::Key_Return);
    EXPECT_EQ(fakes.dialogs.messages.last(), "Invalid position!");

    // Row 2 is a middle cell of the ship, not its head; the emptied head cell (8, 0) shows that
    // the whole ship went.
    KeyDriver::cursorTo({8, 2});
    KeyDriver::press(Qt::Key_Delete);
    EXPECT_EQ(window.match().shipsLeft(4), 1) << "Delete removes the ship under the cursor";
    EXPECT_EQ(window.match().ownGrid().at(8, 0), 0);
    EXPECT_TRUE(ui.battleshipChoice->isEnabled());
}

TEST_F(Keyboard, TabVisitsTheControlsInTheirOrderOnEveryScreen)
{
    // Each name is noted before Tab is pressed, so the list starts at the present focus, and the
    // focus ends one stop past the last name. After the four-step chain at the end it rests on
    // ownBoard, where the Shift+Tab chain begins.
    const auto chain = [](int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        std::vector<QString> names;
        for (int i = 0; i < steps; ++i) {
            names.push_back(KeyDriver::focus() ? KeyDriver::focus()->objectName() : QString());
            KeyDriver::press(Qt::Key_Tab, modifiers);
        }
        return names;
    };
    ASSERT_TRUE(KeyDriver::tabTo(ui.singlePlayerChoice));
    EXPECT_EQ(chain(3), (std::vector<QString>{"singlePlayerChoice", "beginButton", "singlePlayerChoice"}))
        << "a radio group is one stop";
    ASSERT_TRUE(KeyDriver::tabTo(ui.beginButton, Qt::ShiftModifier));

    KeyDriver::press(Qt::Key_Space);
    ASSERT_TRUE(KeyDriver::tabTo(ui.battleshipChoice));
    EXPECT_EQ(chain(3), (std::vector<QString>{"battleshipChoice", "ownBoard", "battleshipChoice"}))
        << "Start waits for the whole fleet";
    ASSERT_TRUE(KeyDriver::tabTo(ui.ownBoard));
    keys.place(testing_support::kFleet[0]);
    EXPECT_EQ(chain(3), (std::vector<QString>{"ownBoard", "cruiserChoice", "ownBoard"}))
        << "the chooser is reached at the choice it moved on to";
    // The chain above left the focus on cruiserChoice, and placing needs it on the board.
    ASSERT_TRUE(KeyDriver::tabTo(ui.ownBoard));
    keys.placeFleet({testing_support::kFleet.begin() + 1, testing_support::kFleet.end()});
    ASSERT_TRUE(KeyDriver::tabTo(ui.clearChoice)) << "the only choice left";
    EXPECT_EQ(chain(4), (std::vector<QString>{"clearChoice", "ownBoard", "startButton", "clearChoice"}));
    EXPECT_EQ(chain(3, Qt::ShiftModifier), (std::vector<QString>{"ownBoard", "clearChoice", "startButton"}));
}

TEST_F(Keyboard, TheCursorFrameIsDrawnOverTheBoardNeverIntoItsPicture)
{
    beginSinglePlayer();
    keys.placeFleet();
    const QImage picture = ui.ownBoard->image().copy();
    const QImage shown = ui.ownBoard->shown();
    const QWidget* frame = ui.ownBoard->findChild<QWidget*>("ownBoardCursor");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    const QImage focused = frameOf(ui.ownBoard);

    // A known start makes the moves add up: right, down, down, left from (0, 0) ends on (0, 2),
    // which lies at x = 1 + 0 * 30 = 1 and y = 1 + 2 * 30 = 61.
    KeyDriver::cursorTo({0, 0});
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        KeyDriver::press(key);
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(1, 61)) << "inside the board's 1-pixel frame, on A3";
    EXPECT_EQ(ui.ownBoard->image(), picture);
    EXPECT_EQ(ui.ownBoard->shown(), shown);

    ASSERT_TRUE(KeyDriver::tabTo(ui.startButton));
    EXPECT_FALSE(frame->isVisible()) << "no frame without the focus";
    EXPECT_NE(frameOf(ui.ownBoard), focused);
    EXPECT_EQ(ui.ownBoard->image(), picture);
}

} // namespace
