/*
 * Plays a game mostly from the keyboard and checks what assistive software gets from it: the role,
 * name and child items of widgets, the focus and name-change events they send, and the sentences
 * announced. Tests that look at events first bring the game to the state wanted, clear `heard`,
 * act, and then compare what the reader collected, so the clearing has to come after the set-up. A
 * board's cells are its child items, numbered row by row as y * 10 + x. The last test needs no
 * game and puts a cut notice on a bare window.
 */
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "KeyboardWindow.h"
#include "game/views/CutNotice.h"
#include "platform/Announcer.h"
#include "support/GridCells.h"
#include "support/ScreenReader.h"

namespace {

using testing_support::KeyDriver;
using testing_support::shipCells;
using testing_support::waterCells;

// Adds a listening reader to the keyboard-driven window. The reader collects for the whole test,
// set-up included, until `heard` is cleared.
class Accessible : public testing_support::KeyboardWindow {
protected:

    static QAccessibleInterface* board(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
    // The name of the child the board reports as focused, or an empty string when it reports none.
    // A missing cursor cell thus fails a comparison instead of crashing the test.
    static QString cursorCell(QWidget* widget)
    {
        QAccessibleInterface* focused = board(widget)->focusChild();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    testing_support::ScreenReader reader;
    // An alias, so that tests can clear and walk the list directly. It must stay declared after
    // `reader`, as members are initialised in the order of declaration.
    std::vector<testing_support::ScreenReader::Heard>& heard = reader.heard;
};

TEST_F(Accessible, BoardsAreNamedAndTheirCellsReadAsCoordinateAndState)
{
    EXPECT_EQ(board(ui.ownBoard)->text(QAccessible::Name), "Your Fleet");
    EXPECT_EQ(board(ui.opponentBoard)->text(QAccessible::Name), "Opponent's Fleet");
    EXPECT_EQ(board(ui.ownBoard)->childCount(), 100);
    // Row 6, column 1, both counted from 0: index 61 is x = 1 and y = 6, read as B7. Swapping the
    // two would give index 16, which is G2.
    EXPECT_EQ(board(ui.ownBoard)->child(6 * 10 + 1)->text(QAccessible::Name), "B7: empty");

    driver.startSinglePlayer();
    ASSERT_EQ(KeyDriver::focus(), ui.ownBoard);
    EXPECT_EQ(cursorCell(ui.ownBoard), "A1: empty");
    keys.placeFleet();
    KeyDriver::cursorTo({0, 0});
    EXPECT_EQ(cursorCell(ui.ownBoard), "A1: ship");
    // Index 9 is still in the first row: x = 9, y = 0. It shows that the row ends at J and that
    // the fleet placed leaves this cell free.
    EXPECT_EQ(board(ui.ownBoard)->child(9)->text(QAccessible::Name), "J1: empty");

    ui.startButton->click();
    ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard);
    // The opponent's cells must not give away what lies there, so an untouched one reads "unknown"
    // and not "empty".
    EXPECT_EQ(cursorCell(ui.opponentBoard), "A1: unknown");

    // The user fires at a ship and at water; the computer answers each shot.
    model::Cell ship{-1, -1};
    // The loop has no break, so the last cell that qualifies is the one fired at.
    for (const model::Cell& cell : shipCells(window.match().computerGrid()))
        if (window.match().computerGrid().at(cell.x, cell.y) > 1)
            ship = cell; // a ship that one shot does not sink
    const model::Cell water = waterCells(window.match().computerGrid()).front();
    keys.fireAt(ship);
    driver.finishShotAnimation();
    keys.fireAt(water);
    driver.finishShotAnimation();
    // The cursor has moved on to the water by now, so the ship's cell is looked up by its index;
    // the water, fired at last, is read through the cursor.
    EXPECT_EQ(board(ui.opponentBoard)->child(ship.y * 10 + ship.x)->text(QAccessible::Name),
              game::BoardKeys::cellName(ship) + ": hit");
    EXPECT_EQ(cursorCell(ui.opponentBoard), game::BoardKeys::cellName(water) + ": miss");

    // On the user's board: what the computer's two shots did.
    int misses = 0, burning = 0;
    for (int index = 0; index < 100; ++index) {
        const QString name = board(ui.ownBoard)->child(index)->text(QAccessible::Name);
        // A bool counts as 0 or 1 here. Only the sum is checked below, as either of the computer's
        // shots may hit or miss.
        misses += name.endsWith(": miss");
        burning += name.endsWith(": burning ship");
    }
    EXPECT_EQ(misses + burning, 2);
}

TEST_F(Accessible, TheCursorCellIsReadAsItMovesAndEveryCellThatChangesSaysSo)
{
    driver.startSinglePlayer();
    // Lets events still queued from the start arrive before the list is cleared; otherwise they
    // could be counted among those of the keys.
    QCoreApplication::processEvents();
    heard.clear();
    KeyDriver::press(Qt::Key_Right);
    KeyDriver::press(Qt::Key_Down);
    KeyDriver::press(Qt::Key_Return); // a battleship from B2 to E2
    KeyDriver::press(Qt::Key_Delete);
    // The cursor goes from A1 to B1 to B2. Placing and deleting leave it there, so Enter and
    // Delete add no focus event.
    EXPECT_EQ(reader.itemsAbout(ui.ownBoard, QAccessible::Focus), (std::vector<QString>{"B1: empty", "B2: empty"}));
    EXPECT_EQ(reader.itemsAbout(ui.ownBoard, QAccessible::NameChanged),
              (std::vector<QString>{"B2: ship", "C2: ship", "D2: ship", "E2: ship", "B2: empty", "C2: empty",
                                    "D2: empty", "E2: empty"}))
        << "a screen reader's cache of every cell of the ship is kept fresh";
    // Screen readers keep quiet about an item's new name: the cursor cell is said again.
    EXPECT_EQ(reader.announcements(), (std::vector<QString>{"B2: ship", "B2: empty"}));
}

TEST_F(Accessible, ABoardTakingTheFocusEndsOnItsCursorCell)
{
    driver.startSinglePlayer();
    QCoreApplication::processEvents();
    // The focus has to leave the board first, or coming back to it would send no event.
    ASSERT_TRUE(KeyDriver::tabTo(ui.battleshipChoice));
    heard.clear();
    ASSERT_TRUE(KeyDriver::tabTo(ui.ownBoard));
    QCoreApplication::processEvents();
    // Gathers focus events from every widget, not just the board, in the order heard. The cell has
    // to come last, after the board's own name, and a stray event from elsewhere would fail the
    // comparison.
    std::vector<QString> focused;
    for (const auto& event : heard)
        if (event.type == QAccessible::Focus)
            focused.push_back(event.name);
    EXPECT_EQ(focused, (std::vector<QString>{"Your Fleet", "A1: empty"}));
}

TEST_F(Accessible, RolesFitAndEveryControlHasAName)
{
    // One row for each widget checked. The own board's panel is expected to be a grouping with an
    // empty name, so the comparison below covers that too.
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    } controls[] = {
        {&window, QAccessible::Window, "Brovanti - Harrowtide"},
        {ui.gameTypePanel, QAccessible::Grouping, "Choose Your Game Type Please"},
        {ui.shipChooser, QAccessible::Grouping, "Choose a ship to place on your field"},
        {ui.ownBoardPanel, QAccessible::Grouping, ""},
        {ui.beginButton, QAccessible::Button, "Begin"},
        {ui.serverAddress, QAccessible::EditableText, "Server address"},
        {ui.ownBoard, QAccessible::List, "Your Fleet"},
        {ui.opponentBoard, QAccessible::List, "Opponent's Fleet"},
        {ui.radar, QAccessible::Graphic, "Radar"},
        {ui.chatInput, QAccessible::EditableText, "Message to your opponent"},
    };
    for (const auto& control : controls) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(control.widget);
        // Stops the test here, since the lines below go through the pointer. The object name tells
        // which row failed.
        ASSERT_NE(interface, nullptr) << control.widget->objectName().toStdString();
        EXPECT_EQ(interface->role(), control.role) << control.widget->objectName().toStdString();
        EXPECT_EQ(interface->text(QAccessible::Name), control.name) << control.widget->objectName().toStdString();
    }
    // The menus are windows of their own, and stay menus.
    for (QMenu* menu : window.findChildren<QMenu*>())
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->role(), QAccessible::PopupMenu)
            << menu->title().toStdString();
}

TEST_F(Accessible, EveryShotAndEveryNewStatusIsSaidWhereverTheFocusIs)
{
    driver.startSinglePlayer();
    keys.placeFleet();
    heard.clear();
    ui.startButton->click();
    EXPECT_EQ(reader.announcements(), std::vector<QString>{"It is your turn!"});
    ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard);

    // Water: the answer at once, Enter while the splash lands fires nothing, then
    // the computer's move and the move back, the focus on the board throughout.
    const model::Cell water = waterCells(window.match().computerGrid()).front();
    heard.clear();
    keys.fireAt(water);
    // Pressed before the animation is finished, with the cursor still on the cell just fired at.
    // It must draw a refusal and not a second shot.
    KeyDriver::press(Qt::Key_Return);
    driver.finishShotAnimation();
    ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard);
    const std::vector<QString> said = reader.announcements();
    // An assertion rather than an expectation, because the entries are read by index below: the
    // user's result, the refusal, the computer's shot, the turn coming back.
    ASSERT_EQ(said.size(), 4u) << said.size();
    EXPECT_EQ(said[0], game::BoardKeys::cellName(water) + ": miss");
    EXPECT_EQ(said[1], "Not your move");
    model::Cell shot{-1, -1}; // the one cell of the user's board the computer has fired at
    for (int index = 0; index < 100; ++index) {
        // Turns the index back into a cell: 37 is x = 7, y = 3, which is H4.
        const match::OwnCell cell = window.match().ownCell({index % 10, index / 10});
        if (cell == match::OwnCell::Miss || cell == match::OwnCell::BurningShip)
            shot = {index % 10, index / 10};
    }
    const QString where = "Computer fires at " + game::BoardKeys::cellName(shot) + ": ";
    // The computer's shot may go either way, so both wordings pass. For a hit only the beginning
    // is compared, as the ship named after it varies.
    EXPECT_TRUE(said[2] == where + "miss" || said[2].startsWith(where + "hit, your ")) << said[2].toStdString();
    EXPECT_EQ(said[3], "It is your turn!");
    EXPECT_EQ(window.match().targetCell(water), match::TargetCell::Miss);

    // A cell fired at already keeps the move and says so.
    heard.clear();
    // The cursor has not moved since the shot at the water, so Enter aims at the same cell. The
    // answer differs from the earlier "Not your move" because the turn is the user's again.
    KeyDriver::press(Qt::Key_Return);
    EXPECT_EQ(reader.announcements(), std::vector<QString>{game::BoardKeys::cellName(water) + " was fired at already"});

    // A destroyer: sunk at once, and every cell of it says so.
    model::Cell destroyer{-1, -1};
    for (const model::Cell& cell : shipCells(window.match().computerGrid()))
        if (window.match().computerGrid().at(cell.x, cell.y) == 1)
            destroyer = cell;
    ASSERT_NE(destroyer.x, -1);
    heard.clear();
    keys.fireAt(destroyer);
    EXPECT_EQ(reader.announcements().front(), game::BoardKeys::cellName(destroyer) + ": sunk");
    // The ship has a single cell, so exactly one name on the opponent's board may change.
    EXPECT_EQ(reader.itemsAbout(ui.opponentBoard, QAccessible::NameChanged),
              std::vector<QString>{game::BoardKeys::cellName(destroyer) + ": sunk"});
}

TEST_F(Accessible, InPlayTheOwnBoardIsReadByKeysAndItsKeysChangeNothing)
{
    driver.startSinglePlayer();
    keys.placeFleet();
    ui.startButton->click();
    const model::Cell water = waterCells(window.match().computerGrid()).front();
    keys.fireAt(water);
    driver.finishShotAnimation(); // the computer answers with a shot at the user's fleet
    ASSERT_TRUE(KeyDriver::tabTo(ui.ownBoard, Qt::ShiftModifier)) << "the own board is on the Tab chain in play";
    QCoreApplication::processEvents();

    // A copy, not a reference: it has to keep the grid as it was while the keys below are tried on
    // the live one.
    const model::Grid before = window.match().ownGrid();
    heard.clear();
    KeyDriver::cursorTo({0, 0});
    KeyDriver::press(Qt::Key_Delete); // A1 holds the battleship
    KeyDriver::press(Qt::Key_R);
    KeyDriver::cursorTo({9, 9});
    KeyDriver::press(Qt::Key_Return);
    // The ship in slot 1 still has its head in column 0, so Delete on A1 did not take it off the
    // board.
    EXPECT_EQ(window.match().ownFleet().slot(1)->headX, 0);
    for (int index = 0; index < 100; ++index)
        EXPECT_EQ(window.match().ownGrid().at(index % 10, index / 10), before.at(index % 10, index / 10)) << index;
    EXPECT_TRUE(reader.announcements().empty()) << "nothing placed, nothing said";
    EXPECT_FALSE(ui.placementOutline->isVisible());
    // Index 99 is J10, where the cursor ended. The expected name is read from the board itself, as
    // the computer may have fired at that very cell.
    EXPECT_EQ(reader.itemsAbout(ui.ownBoard, QAccessible::Focus).back(), board(ui.ownBoard)->child(99)->text(QAccessible::Name));

    // The cell the computer fired at reads what it did.
    for (int index = 0; index < 100; ++index) {
        const model::Cell cell{index % 10, index / 10};
        const match::OwnCell state = window.match().ownCell(cell);
        if (state == match::OwnCell::Miss || state == match::OwnCell::BurningShip) {
            EXPECT_EQ(board(ui.ownBoard)->child(index)->text(QAccessible::Name),
                      game::BoardKeys::cellName(cell) + (state == match::OwnCell::Miss ? ": miss" : ": burning ship"));
        }
    }
}

TEST_F(Accessible, TheCursorFrameShowsOnlyToAKeyboardPlayer)
{
    driver.startSinglePlayer();
    // Found by its object name among the board's children, so renaming the frame in the game
    // breaks this test at the assertion below.
    const QWidget* frame = ui.ownBoard->findChild<QWidget*>("ownBoardCursor");
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(KeyDriver::focus(), ui.ownBoard);
    EXPECT_FALSE(frame->isVisible()) << "the board has the focus, but no key was used yet";
    KeyDriver::press(Qt::Key_Right);
    EXPECT_TRUE(frame->isVisible()) << "a key on the board";
    driver.place(testing_support::kFleet[0]);
    EXPECT_FALSE(frame->isVisible()) << "a click on the board";
    // Leaves the board first, so that the focus returns to it by Tab and not by the click before.
    KeyDriver::press(Qt::Key_Tab);
    ASSERT_TRUE(KeyDriver::tabTo(ui.ownBoard));
    EXPECT_TRUE(frame->isVisible()) << "Tab";
}

} // namespace

// A cut connection is said once, then the time left each quarter minute, once
// each even when two ticks round to the same second.
TEST(CutNoticeSpeech, TheLossEachQuarterMinuteAndTheReturnAreSaidOnce)
{
    testing_support::ScreenReader reader;
    QWidget window;
    // The window is declared before its children, so they are destroyed first and take themselves
    // off its list; in the other order it would try to delete objects on the stack.
    QLabel line(&window);
    QPushButton giveUp(&window);
    platform::Announcer announcer(&window);
    game::CutNotice notice(line, giveUp, window, announcer, &window);
    window.show();

    notice.show("Rex", 60);
    // Showing the notice has already told of 60 seconds, so the tick at 60 adds nothing. 59 and 46
    // pass in silence, the first 45 is said, and the second 45 and 44 are not.
    for (int secondsLeft : {60, 59, 46, 45, 45, 44})
        notice.showTimeLeft(secondsLeft);
    notice.hide("Rex");
    EXPECT_EQ(reader.announcements(),
              (std::vector<QString>{"The connection to Rex is lost and is being re-established: 60 seconds left. "
                                    "Escape gives up",
                                    "45 seconds left to reconnect", "The connection to Rex is back"}));
}
