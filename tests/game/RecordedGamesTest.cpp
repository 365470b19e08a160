// What goes into the record of games against the computer, played through the
// window: each game as it ended, at its level, a new best said in the summary,
// and a game left unfinished only once play has begun.
#include <QAction>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "support/GridCells.h"
#include "support/RecordOfGames.h"

namespace {

using match::Opponent;
using testing_support::shipCells;
using testing_support::waterCells;

// The order of the bases matters: RecordOfGames is built before the window's base and destroyed
// after it, so what it holds is there when the window is set up and until the window is gone.
class RecordedGames : protected testing_support::RecordOfGames, public testing_support::GameWindowTest {
protected:
    // The window must be given the record while its services are being prepared, which is why it
    // goes in through the lambda and not in SetUp.
    RecordedGames() : GameWindowTest([this](testing_support::FakeServices& fakes) { fakes.record = &record; }) {}

    // Works only during placement. All ten ships must be down first, since a click on a disabled
    // button does nothing.
    void beginPlay()
    {
        driver.placeFleet();
        ui.startButton->click();
    }

    // Sinks the computer's fleet after `misses` shots into its water.
    void win(int misses)
    {
        // The misses come first because the last ship cell ends the game. win(3) fires 3 + 20 = 23
        // shots. The count must not exceed the 80 water cells, or resize would pad the list with
        // cells that were never chosen.
        std::vector<model::Cell> shots = waterCells(window.match().computerGrid());
        shots.resize(misses);
        const std::vector<model::Cell> ships = shipCells(window.match().computerGrid());
        shots.insert(shots.end(), ships.begin(), ships.end());
        driver.shootInTurn(shots);
    }

    // Finds the menu action by its object name; an unknown name gives a null pointer, so the names
    // here must match the window's.
    void chooseLevel(const char* action) { window.findChild<QAction*>(action)->trigger(); }
    QString lastQuestion() const { return fakes.dialogs.questions.isEmpty() ? QString() : fakes.dialogs.questions.back(); }
};

TEST_F(RecordedGames, AWinIsCountedWithItsShotsAndTheSummarySaysWhenItIsTheBest)
{
    // This yes is used up by the question after the first win, which puts the window back into
    // placement for the second game.
    fakes.dialogs.replies = {true};
    driver.startSinglePlayer();
    beginPlay();
    win(0);
    const Opponent computer = Opponent::computer(ai::Level::Normal);
    match::Tally tally = against(computer);
    EXPECT_EQ(tally.won, 1);
    EXPECT_EQ(tally.shots, 20);
    EXPECT_EQ(tally.hits, 20);
    ASSERT_TRUE(tally.bestWin);
    EXPECT_EQ(tally.bestWin->shots, 20);
    EXPECT_TRUE(lastQuestion().contains("Games against Computer: 1 won, 0 lost.\r\nYour best game against Computer: 20 shots."))
        << lastQuestion().toStdString();

    beginPlay(); // the next game, after yes
    win(3);
    tally = against(computer);
    EXPECT_EQ(tally.won, 2);
    // The totals add up over both games: 20 + 23 shots. The best win stays at 20, because a longer
    // game does not replace it.
    EXPECT_EQ(tally.shots, 43);
    EXPECT_EQ(tally.streak, 2);
    EXPECT_EQ(tally.bestWin->shots, 20);
    EXPECT_FALSE(lastQuestion().contains("best")) << "23 shots is no better than 20";
}

TEST_F(RecordedGames, EachGameIsAtTheLevelChosenBeforeItAndTheScoreNamesIt)
{
    fakes.dialogs.replies = {true};
    chooseLevel("hardLevelAction");
    driver.startSinglePlayer();
    EXPECT_EQ(window.match().computerLevel(), ai::Level::Hard);
    beginPlay();
    // Chosen in mid-game, the level waits: the present game is still recorded under Hard, and Easy
    // applies once the next one is set up.
    chooseLevel("easyLevelAction");
    EXPECT_EQ(window.match().computerLevel(), ai::Level::Hard) << "the game in progress keeps its level";
    win(0);
    EXPECT_EQ(against(Opponent::computer(ai::Level::Hard)).won, 1);
    // Each level has a tally of its own, so the win at Hard must leave Normal at zero games.
    EXPECT_EQ(against(Opponent::computer(ai::Level::Normal)).played(), 0);
    EXPECT_TRUE(lastQuestion().contains("Games against Computer (Hard): 1 won, 0 lost.\r\n"
                                        "Your best game against Computer (Hard): 20 shots."))
        << lastQuestion().toStdString();

    EXPECT_EQ(window.match().computerLevel(), ai::Level::Easy) << "the next game, after yes";
    beginPlay();
    win(1);
    EXPECT_EQ(against(Opponent::computer(ai::Level::Easy)).won, 1);
    EXPECT_TRUE(lastQuestion().contains("Games against Computer (Easy): 1 won, 0 lost.")) << "a score of its own";
}

// One way to leave a game: the two flags pick the phase and the means of leaving, and the last
// field is the number of unfinished games expected in the record.
struct Leaving {
    const char* name;
    bool inPlay;       // false: during placement
    bool byNewGame;    // false: the window is closed
    int unfinished;
};

class LeftGame : public RecordedGames, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeftGame, IsUnfinishedOnceBegun)
{
    driver.startSinglePlayer();
    if (GetParam().inPlay) {
        beginPlay();
        // Exactly one shot, aimed at a ship, so that a recorded game must show one shot and one
        // hit.
        driver.shootAt(shipCells(window.match().computerGrid()).front().x, shipCells(window.match().computerGrid()).front().y);
    } else {
        driver.place(testing_support::kFleet[0]);
    }
    if (GetParam().byNewGame) {
        // The yes is queued before the action runs, as a question would be answered while the
        // action is still at work.
        fakes.dialogs.replies = {true};
        window.findChild<QAction*>("newGameAction")->trigger();
    } else {
        window.close();
    }
    const match::Tally tally = against(Opponent::computer(ai::Level::Normal));
    EXPECT_EQ(tally.unfinished, GetParam().unfinished);
    // An unfinished game counts as played. Equal numbers also show that the same game was not
    // entered as won or lost besides.
    EXPECT_EQ(tally.played(), GetParam().unfinished);
    if (GetParam().unfinished) {
        EXPECT_EQ(tally.shots, 1);
        EXPECT_EQ(tally.hits, 1);
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Endings, LeftGame,
                         ::testing::Values(Leaving{"NewGameInPlay", true, true, 1}, Leaving{"NewGameInPlacement", false, true, 0},
                                           Leaving{"WindowClosedInPlay", true, false, 1},
                                           Leaving{"WindowClosedInPlacement", false, false, 0}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// The rules ended the game; the window closes while its boxes are still to be
// answered: the game counts as it ended, never as unfinished.
TEST_F(RecordedGames, AGameOverByTheRulesIsCountedEvenIfItsBoxesAreNeverAnswered)
{
    // Closes the window from within the open box. The test on the text lets the boxes for single
    // sunk ships pass, as closing at one of those would leave the game unfinished.
    fakes.dialogs.whileOpen = [this](const QString& text) {
        if (text.startsWith("You have defeated"))
            window.close();
    };
    driver.startSinglePlayer();
    beginPlay();
    win(0);
    const match::Tally tally = against(Opponent::computer(ai::Level::Normal));
    EXPECT_EQ(tally.won, 1);
    EXPECT_EQ(tally.unfinished, 0);
}

} // namespace
