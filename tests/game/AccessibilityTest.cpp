#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "KeyboardWindow.h"
#include "support/ScreenReader.h"

namespace {

using testing_support::KeyDriver;

class Accessible : public testing_support::KeyboardWindow {
protected:

    static QAccessibleInterface* board(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
    static QString cursorCell(QWidget* widget)
    {
        QAccessibleInterface* focused = board(widget)->focusChild();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    testing_support::ScreenReader reader;
    std::vector<testing_support::ScreenReader::Heard>& heard = reader.heard;
};

TEST_F(Accessible, BoardsAreNamedAndTheirCellsReadAsCoordinateAndState)
{
    EXPECT_EQ(board(ui.ownBoard)->text(QAccessible::Name), "Your Fleet");
    EXPECT_EQ(board(ui.opponentBoard)->text(QAccessible::Name), "Opponent's Fleet");
    EXPECT_EQ(board(ui.ownBoard)->childCount(), 100);
    EXPECT_EQ(board(ui.ownBoard)->child(6 * 10 + 1)->text(QAccessible::Name), "B7: empty");

    driver.startSinglePlayer();
    ASSERT_EQ(KeyDriver::focus(), ui.ownBoard);
    EXPECT_EQ(cursorCell(ui.ownBoard), "A1: empty");
    keys.placeFleet();
    KeyDriver::cursorTo({0, 0});
    EXPECT_EQ(cursorCell(ui.ownBoard), "A1: ship");
    EXPECT_EQ(board(ui.ownBoard)->child(9)->text(QAccessible::Name), "J1: empty");

    ui.startButton->click();
    ASSERT_EQ(KeyDriver::focus(), ui.opponentBoard);
    EXPECT_EQ(cursorCell(ui.opponentBoard), "A1: unknown");

    // The user fires at a ship and at water; the computer answers each shot.
    const model::Cell ship = driver.computerCells(true).front();
    const model::Cell water = driver.computerCells(false).front();
    keys.fireAt(ship);
    driver.finishShotAnimation();
    keys.fireAt(water);
    driver.finishShotAnimation();
    EXPECT_EQ(board(ui.opponentBoard)->child(ship.y * 10 + ship.x)->text(QAccessible::Name),
              game::BoardKeys::cellName(ship) + ": hit");
    EXPECT_EQ(cursorCell(ui.opponentBoard), game::BoardKeys::cellName(water) + ": miss");

    // On the user's board: what the computer's two shots did.
    int misses = 0, burning = 0;
    for (int index = 0; index < 100; ++index) {
        const QString name = board(ui.ownBoard)->child(index)->text(QAccessible::Name);
        misses += name.endsWith(": miss");
        burning += name.endsWith(": burning ship");
    }
    EXPECT_EQ(misses + burning, 2);
}

TEST_F(Accessible, TheCursorCellIsAnnouncedAsItMovesAndAsItChanges)
{
    driver.startSinglePlayer();
    heard.clear();
    KeyDriver::press(Qt::Key_Right);
    KeyDriver::press(Qt::Key_Down);
    KeyDriver::press(Qt::Key_Return); // a battleship from B2
    KeyDriver::press(Qt::Key_Delete);
    std::vector<QString> cells;
    for (const auto& event : heard)
        if (event.type == QAccessible::Focus || event.type == QAccessible::NameChanged)
            if (event.name.contains(':'))
                cells.push_back(event.name);
    EXPECT_EQ(cells, (std::vector<QString>{"B1: empty", "B2: empty", "B2: ship", "B2: empty"}));
}

TEST_F(Accessible, EachNewStatusIsAnnounced)
{
    driver.startSinglePlayer();
    keys.placeFleet();
    heard.clear();
    ui.startButton->click();
    EXPECT_EQ(reader.namesAbout(ui.statusLine, QAccessible::Alert), std::vector<QString>{"It is your turn!"});
}

} // namespace
