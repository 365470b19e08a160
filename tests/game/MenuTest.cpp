// The menu bar, used as a player uses it: a click on a menu and on its item,
// or the item's keys.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "game/RememberedChoices.h"
#include "support/ScreenReader.h"

namespace {

// A settings file of the test's own, made before the window, which reads what
// it remembers as it opens.
struct RememberedStore {
    QTemporaryDir folder;
    QSettings store{folder.filePath("harrowtide.conf"), QSettings::IniFormat};
    game::RememberedChoices remembered{store};
};

class Menu : protected RememberedStore, public testing_support::GameWindowTest {
protected:
    Menu() : GameWindowTest([this](testing_support::FakeServices& fakes) { fakes.remembered = &remembered; }) {}

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Clicks a menu of the bar, then an item of the menu that opens.
    void choose(const QString& menuTitle, const QString& itemName)
    {
        QAction* menuAction = nullptr;
        for (QAction* action : ui.menuBar->actions())
            if (action->text() == menuTitle)
                menuAction = action;
        ASSERT_NE(menuAction, nullptr) << menuTitle.toStdString();
        QTest::mouseClick(ui.menuBar, Qt::LeftButton, {}, ui.menuBar->actionGeometry(menuAction).center());
        QMenu* menu = menuAction->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        QAction* item = menu->findChild<QAction*>(itemName);
        if (!item)
            item = window.findChild<QAction*>(itemName);
        ASSERT_NE(item, nullptr) << itemName.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTest::qWait(10);
    }
};

TEST_F(Menu, SoundsOffPlaysNoWaveAndIsSaidAndRemembered)
{
    testing_support::ScreenReader reader;
    driver.startSinglePlayer();
    driver.place(testing_support::kFleet[0]);
    ASSERT_EQ(fakes.sound.played, QStringList{"slap.wav"});

    ASSERT_NO_FATAL_FAILURE(choose("&Game", "soundsAction"));
    EXPECT_FALSE(window.findChild<QAction*>("soundsAction")->isChecked());
    driver.place(testing_support::kFleet[1]);
    EXPECT_EQ(fakes.sound.played, QStringList{"slap.wav"}) << "sounds off: no wave";
    EXPECT_EQ(window.match().ownFleet().slot(2)->length, 3) << "and the ship is placed as ever";
    EXPECT_FALSE(remembered.soundsOn());
    EXPECT_FALSE(game::RememberedChoices(store).soundsOn()) << "remembered for the next run";

    ASSERT_NO_FATAL_FAILURE(choose("&Game", "soundsAction"));
    driver.place(testing_support::kFleet[2]);
    EXPECT_EQ(fakes.sound.played, (QStringList{"slap.wav", "slap.wav"}));
    const auto said = reader.announcements();
    EXPECT_NE(std::find(said.begin(), said.end(), "Sounds off"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "Sounds on"), said.end());
}

TEST_F(Menu, KeysAndAboutShowTheirBoxes)
{
    ASSERT_NO_FATAL_FAILURE(choose("&Help", "keysAction"));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages.back().contains("Enter or Space on the opponent's board: fires at the cursor cell"));
    ASSERT_NO_FATAL_FAILURE(choose("&Help", "aboutAction"));
    ASSERT_EQ(fakes.dialogs.messages.size(), 2);
    EXPECT_TRUE(fakes.dialogs.messages.back().startsWith("Harrowtide "));
    EXPECT_TRUE(fakes.dialogs.messages.back().contains("GPL-3.0-or-later"));
    EXPECT_EQ(fakes.quits, 0);
}

// How to Play opens from the menu and by F1 in a window of its own, with the
// keyboard in the text: the keys move through it, Escape closes it, and the
// game goes on beneath, untouched.
TEST_F(Menu, HowToPlayOpensByMenuAndF1ScrollsByKeysAndClosesByEscape)
{
    ASSERT_NO_FATAL_FAILURE(choose("&Help", "howToPlayAction"));
    auto* help = window.findChild<QDialog*>("howToPlayWindow");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    auto* text = help->findChild<QTextBrowser*>("howToPlayText");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == text; }, 2000)) << "the keyboard starts in the text";
    EXPECT_FALSE(help->isModal()) << "the game stays playable beside it";
    EXPECT_EQ(help->windowTitle(), "How to Play");
    EXPECT_EQ(text->accessibleName(), "How to Play");
    EXPECT_TRUE(text->isReadOnly());
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.startsWith("How to Play")) << shown.left(80).toStdString();
    for (const char* part : {"The fleet", "Placing your fleet", "Against the computer", "Over the network",
                             "The keyboard", "With a screen reader",
                             // the Keys box's lines, their signs shown as they are
                             "Enter or Space on the opponent's board: fires at the cursor cell",
                             "Alt or F10: the menu; Ctrl+N: a new game; Ctrl+Q: quit"})
        EXPECT_TRUE(shown.contains(part)) << part;
    EXPECT_FALSE(shown.contains("{keys}"));
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty()) << "no box besides";

    // Where the view is: at the top or the end of the text (give or take the
    // document's margin around the caret's line), or in between. A small window,
    // as on a small screen, holds a few pages of the text.
    help->resize(420, 320);
    QScrollBar* scroll = text->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the text is longer than its window";
    enum Where { Top, Between, End };
    const int margin = 2 * text->fontMetrics().lineSpacing();
    auto where = [&] {
        return scroll->value() <= margin ? Top : scroll->value() >= scroll->maximum() - margin ? End : Between;
    };
    EXPECT_EQ(where(), Top);
    const struct {
        QKeyCombination key;
        int presses;
        Where reached;
    } steps[] = {{Qt::Key_PageDown, 1, Between},
                 {Qt::ControlModifier | Qt::Key_End, 1, End},
                 {Qt::Key_PageUp, 1, Between},
                 {Qt::ControlModifier | Qt::Key_Home, 1, Top},
                 {Qt::Key_Down, 40, Between},
                 {Qt::Key_Up, 40, Top}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.presses; ++i)
            QTest::keyClick(text, step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(where(), step.reached) << QKeySequence(step.key).toString().toStdString() << " x" << step.presses
                                         << ": " << scroll->value() << " of " << scroll->maximum();
    }

    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 2000)) << "F1 opens it again";
    EXPECT_EQ(window.findChildren<QDialog*>("howToPlayWindow").size(), 1) << "the same window";
    EXPECT_EQ(window.findChild<QAction*>("howToPlayAction")->shortcut(), QKeySequence(Qt::Key_F1));
    help->findChild<QPushButton*>("howToPlayClose")->click();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(fakes.quits, 0);
}

// New Game goes back to the game-type panel: at once when nothing has begun,
// after "Abandon this game?" when a game has, and only on Yes.
TEST_F(Menu, NewGameAsksDuringAGameAndGoesBackToTheGameTypePanel)
{
    ASSERT_NO_FATAL_FAILURE(choose("&Game", "newGameAction"));
    EXPECT_TRUE(fakes.dialogs.questions.isEmpty()) << "nothing begun, nothing to abandon";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    testing_support::WindowDriver first(window);
    first.startSinglePlayer();
    first.place(testing_support::kFleet[0]);
    fakes.dialogs.replies = {false};
    ASSERT_NO_FATAL_FAILURE(choose("&Game", "newGameAction"));
    EXPECT_EQ(fakes.dialogs.questions, QStringList{"Abandon this game?"});
    EXPECT_EQ(window.match().shipsLeft(4), 0) << "No: the game goes on as it was";
    EXPECT_TRUE(first.ui.gameTypePanel->isHidden());

    fakes.dialogs.replies = {true};
    ASSERT_NO_FATAL_FAILURE(choose("&Game", "newGameAction"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const testing_support::WindowWidgets fresh(window);
    EXPECT_FALSE(fresh.gameTypePanel->isHidden());
    EXPECT_TRUE(fresh.singlePlayerChoice->isChecked());
    EXPECT_EQ(window.focusWidget(), fresh.singlePlayerChoice) << "the keyboard is on the new panel's choice";
    EXPECT_TRUE(fresh.ownBoardPanel->isHidden());
    EXPECT_EQ(window.match().shipsLeft(4), 1) << "a fresh game";
    EXPECT_EQ(fakes.quits, 0) << "the program goes on";
    EXPECT_EQ(window.findChild<QAction*>("newGameAction")->shortcut(), QKeySequence("Ctrl+N"));

    // And the new game plays.
    testing_support::WindowDriver second(window);
    second.startSinglePlayer();
    for (const auto& ship : testing_support::kFleet)
        second.place(ship);
    EXPECT_TRUE(fresh.startButton->isEnabled());
}

TEST_F(Menu, QuitEndsTheProgramAsClosingTheWindowDoes)
{
    ASSERT_NO_FATAL_FAILURE(choose("&Game", "quitAction"));
    EXPECT_EQ(fakes.quits, 1);
    EXPECT_EQ(window.findChild<QAction*>("quitAction")->shortcut(), QKeySequence("Ctrl+Q"));
}

} // namespace

// The computer's level: one of three, checked in the menu; a choice is
// remembered, a level given on the command line is only shown.
TEST_F(Menu, TheLevelIsOneOfThreeRememberedWhenChosen)
{
    QAction* easy = window.findChild<QAction*>("easyLevelAction");
    QAction* normal = window.findChild<QAction*>("normalLevelAction");
    QAction* hard = window.findChild<QAction*>("hardLevelAction");
    ASSERT_TRUE(easy && normal && hard);
    auto checked = [&] { return std::vector<bool>{easy->isChecked(), normal->isChecked(), hard->isChecked()}; };
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false})) << "Normal, with nothing remembered";

    hard->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(game::RememberedChoices(store).computerLevel(), ai::Level::Hard) << "remembered for the next run";

    game::StartOptions options;
    options.level = ai::Level::Easy;
    window.begin(options);
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(game::RememberedChoices(store).computerLevel(), ai::Level::Hard) << "the command line's is for this run";
    driver.startSinglePlayer();
    EXPECT_EQ(window.match().computerLevel(), ai::Level::Easy);
}
