// The Statistics window over a record of the test's own: its rows as a player
// and a screen reader read them, its keys, and Reset that asks first.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "game/GameRecordFile.h"
#include "game/Statistics.h"
#include "game/views/StatisticsWindow.h"

namespace {

using match::Opponent;
using match::Outcome;

// Members are built in the order they are declared, and that order matters: the folder must exist
// before the record takes a path in it, and the statistics object needs the record, the dialogs
// and the parent window. Destruction runs the other way, so the folder goes last.
class StatisticsWindowTest : public ::testing::Test {
protected:
    // No event loop runs between tests, so objects given to deleteLater() would linger. Sending
    // the deferred deletions here destroys them while the fixture's members are still alive.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A failed ASSERT in a helper returns from the helper only; the test is marked failed but
    // carries on with its next line.
    void add(const match::PlayedGame& game) { ASSERT_TRUE(record.add(game)); }
    // Opens the window as the menu does, and waits until it has the keyboard.
    void open()
    {
        statistics.show();
        // Focus checks and key presses mean little until the window is active. Callers wrap open()
        // in ASSERT_NO_FATAL_FAILURE, because a timeout here would otherwise not stop them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QStringList row(int index) const
    {
        // Every cell must hold an item: item() gives null for a cell never set, and the text is
        // read without a check.
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(index, column)->text();
        return cells;
    }
    QStringList column(int index) const
    {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            cells << table->item(row, index)->text();
        return cells;
    }

    QTemporaryDir folder;
    game::GameRecordFile record{folder.filePath("games.json")};
    testing_support::ScriptedDialogs dialogs;
    QWidget programWindow;
    game::Statistics statistics{record, dialogs, programWindow};
    // Looked up as a child of programWindow, so the constructor of statistics must already have
    // created it. The lookups below go through this pointer and would crash on null.
    QWidget* window = programWindow.findChild<game::StatisticsWindow*>();
    QTableWidget* table = window->findChild<QTableWidget*>("statisticsTable");
    QLabel* noGames = window->findChild<QLabel*>("statisticsNoGames");
    QPushButton* reset = window->findChild<QPushButton*>("statisticsReset");
    QPushButton* close = window->findChild<QPushButton*>("statisticsClose");
};

TEST_F(StatisticsWindowTest, ARowPerOpponentInPlainWordsReadWithItsColumnsHeader)
{
    // The numbers are shots fired, then hits. Easy is added after Hard, and a human player is
    // named Computer, to show that rows follow their own order and that a name never merges with
    // the computer's levels.
    add({Opponent::computer(ai::Level::Hard), Outcome::Won, 45, 20, "2024-05-01"});
    add({Opponent::computer(ai::Level::Hard), Outcome::Lost, 80, 18, "2024-05-02"});
    add({Opponent::player(U"<b>Anna</b>"), Outcome::Unfinished, 10, 3, "2024-05-02"});
    add({Opponent::computer(ai::Level::Easy), Outcome::Won, 30, 20, "2024-04-02"});
    add({Opponent::player(U"Computer"), Outcome::Won, 60, 20, "2024-05-03"});
    add({Opponent::player(U"Computer"), Outcome::Won, 50, 20, "2024-05-04"});
    ASSERT_NO_FATAL_FAILURE(open());

    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, (QStringList{"Opponent", "Played", "Won", "Lost", "Unfinished", "Hit rate", "Best win",
                                    "Streak", "Longest streak"}));
    EXPECT_EQ(column(0), (QStringList{"Computer (Easy)", "Computer (Hard)", "<b>Anna</b>", "Computer"}));
    // Two games give 45 + 80 = 125 shots and 20 + 18 = 38 hits, which is 30.4%, shown as 30%. The
    // only win took 45 shots. The later loss brings the current streak back to 0, while the
    // longest stays 1.
    EXPECT_EQ(row(1), (QStringList{"Computer (Hard)", "2", "1", "1", "0", "30% (38 of 125 shots)",
                                   "45 shots, 5/1/24", "0", "1"}));
    EXPECT_EQ(row(2), (QStringList{"<b>Anna</b>", "1", "0", "0", "1", "30% (3 of 10 shots)", "none", "0", "0"}));
    // 40 hits in 110 shots is 36.4%, shown as 36%. The best win is the one with fewer shots, 50
    // rather than 60, and two wins in a row make both streaks 2.
    EXPECT_EQ(row(3), (QStringList{"Computer", "2", "2", "0", "0", "36% (40 of 110 shots)", "50 shots, 5/4/24",
                                   "2", "2"}));
    EXPECT_TRUE(noGames->isHidden());

    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
    ASSERT_NE(cells, nullptr);
    // cellAt takes the row first, then the column, so this is Anna's name.
    QAccessibleTableCellInterface* anna = cells->cellAt(2, 0)->tableCellInterface();
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), "<b>Anna</b>") << "as typed, never markup";
    ASSERT_EQ(anna->columnHeaderCells().size(), 1);
    EXPECT_EQ(anna->columnHeaderCells().front()->text(QAccessible::Name), "Opponent");
    EXPECT_EQ(cells->cellAt(1, 6)->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
              "Best win");

    // Read afresh each time it is shown: a game another program added is there.
    ASSERT_TRUE(game::GameRecordFile(folder.filePath("games.json"))
                    .add({Opponent::player(U"Ben"), Outcome::Lost, 70, 12, "2024-05-05"}));
    statistics.show();
    // Ben was added last but comes before Computer: players are not listed in the order they were
    // first met.
    EXPECT_EQ(column(0), (QStringList{"Computer (Easy)", "Computer (Hard)", "<b>Anna</b>", "Ben", "Computer"}));
}

TEST_F(StatisticsWindowTest, TheKeysStartInTheTableMoveByCellTabToTheButtonsAndEscapeCloses)
{
    // Two opponents make two rows, which the Down key below needs in order to move.
    add({Opponent::computer(ai::Level::Normal), Outcome::Won, 45, 20, "2024-05-01"});
    add({Opponent::player(U"Anna"), Outcome::Lost, 80, 18, "2024-05-02"});
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(table->currentColumn(), 0);

    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 1);
    // Tab must leave the table. A QTableWidget by default uses it to step to the next cell, which
    // would trap a keyboard user among the cells.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), reset);
    QTest::keyClick(reset, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Passing over Reset with Tab and closing with Escape must not raise the question.
    EXPECT_TRUE(dialogs.questions.isEmpty());

    EXPECT_EQ(table->accessibleName(), "Games against each opponent");
    EXPECT_EQ(reset->accessibleName(), "Reset");
    EXPECT_EQ(close->accessibleName(), "Close");
    EXPECT_EQ(window->windowTitle(), "Statistics");
}

TEST_F(StatisticsWindowTest, WithNoGameYetItSaysSoAndOffersNoReset)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(noGames->isHidden());
    EXPECT_EQ(noGames->text(), "No game has been played yet.");
    EXPECT_FALSE(reset->isEnabled());
    // With the table hidden and Reset disabled, Close is the one control of the three left to take
    // the focus.
    EXPECT_EQ(QApplication::focusWidget(), close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// The question opens and the program goes on; what follows comes with its
// answer: No keeps every game, Yes forgets them all.
TEST_F(StatisticsWindowTest, ResetAsksFirstAndForgetsOnlyOnYes)
{
    add({Opponent::computer(ai::Level::Normal), Outcome::Won, 45, 20, "2024-05-01"});
    ASSERT_NO_FATAL_FAILURE(open());
    // Holds each question open until answerNewest(), so the test can look at the record between
    // the click and the answer. The reply has to be set before that call.
    dialogs.holdBoxes = true;

    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(dialogs.openBoxes(), QStringList{"Forget every game played?"});
    dialogs.replies = {false};
    dialogs.answerNewest();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_FALSE(record.read().empty());

    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_FALSE(record.read().empty()) << "nothing forgotten before the answer";
    dialogs.replies = {true};
    dialogs.answerNewest();
    // Read through a new GameRecordFile on the same path, so the games must be gone from the file
    // and not just from the window's table.
    EXPECT_TRUE(game::GameRecordFile(folder.filePath("games.json")).read().empty());
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(noGames->isHidden());
    EXPECT_FALSE(reset->isEnabled());
    // One question for each click: the earlier No does not spare the second click from asking.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
