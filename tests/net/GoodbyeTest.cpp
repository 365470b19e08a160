// One side leaves for good while the other is somewhere in its game: in
// placement, in play, with a box open, asked for another game, or waiting for
// the answer to its own yes; on a first connection or on one resumed after a cut;
// the server leaving or the client; by closing its window, by No, or by New Game
// from its menu. The other is told at once that it quit, never that the
// connection is lost, and ends; the leaver ends too, but for New Game, which
// takes it back to the game-type panel.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <map>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

#include "PairThroughAPath.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// The heartbeat's limit is short, so that a goodbye taken for a cut would show;
// the resume limit is long, so that a cut could not pass for a quick quit.
const net::LinkSettings kWire{.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 30000ms};
// "At once": well under the heartbeat's limit.
constexpr int kPromptlyMs = 1000;

enum class Ending { WindowClosed, No, NewGame };
enum class Point { Placement, Play, BoxOpen, QuestionOpen, WaitingForAnswer };
enum class Leaver { Server, Client };

struct Row : NamedCase {
    Point point;
    Ending ending;
    bool leaverWins; // at the end of a game: the side that leaves is the winner
    Leaver leaver;
    int resumes;
};

const char* const kQuitSuffix = " has quit his game!";

class Goodbye : public ::testing::TestWithParam<Row>, protected PairThroughAPath {
protected:
    Goodbye() : PairThroughAPath(kWire) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(join());
        for (int k = 0; k < GetParam().resumes; ++k) {
            path.cut();
            ASSERT_TRUE(eventually([&] { return server.window.session().isCut() || client.window.session().isCut(); }));
            ASSERT_TRUE(eventually([&] {
                return !server.window.session().isCut() && !client.window.session().isCut() &&
                       server.ui.connectionLostLine->isHidden() && client.ui.connectionLostLine->isHidden();
            }));
        }
        server.driver.placeFleet();
        client.driver.placeFleet();
    }

    Player& leaver() { return GetParam().leaver == Leaver::Server ? server : client; }
    Player& stayer() { return GetParam().leaver == Leaver::Server ? client : server; }

    // The leaver leaves now: its window closed, New Game from its menu (and yes,
    // abandon this game), or No to the question open.
    void leave()
    {
        leftAt.start();
        if (GetParam().ending == Ending::WindowClosed)
            leaver().window.close();
        if (GetParam().ending == Ending::NewGame) {
            leaver().fakes.dialogs.replies.push_back(true);
            leaver().window.findChild<QAction*>("newGameAction")->trigger();
        }
    }
    bool leaverEnds() const { return GetParam().ending != Ending::NewGame; }

    // While the stayer's box `text` is open, the leaver leaves; the box stays open
    // until the stayer has shown the quit box and ended.
    void leaveWhileOpen(const QString& boxEnding)
    {
        stayer().fakes.dialogs.whileOpen = [this, boxEnding, done = false](const QString& text) mutable {
            if (text.endsWith(kQuitSuffix) && leftAt.isValid())
                quitShownAfterMs = int(leftAt.elapsed());
            if (done || !text.endsWith(boxEnding))
                return;
            done = true;
            stayerBoxWasOpen = true;
            leave();
            eventually([this] { return stayer().ended(); }, 5000);
        };
    }

    void watchForTheQuitBox()
    {
        stayer().fakes.dialogs.whileOpen = [this](const QString& text) {
            if (text.endsWith(kQuitSuffix) && leftAt.isValid())
                quitShownAfterMs = int(leftAt.elapsed());
        };
    }

    QElapsedTimer leftAt;
    int quitShownAfterMs = -1;
    bool stayerBoxWasOpen = false;
};

std::vector<Row> rows()
{
    struct Shape {
        const char* name;
        Point point;
        Ending ending;
        bool leaverWins;
    };
    const Shape shapes[] = {
        {"Placement_WindowClosed", Point::Placement, Ending::WindowClosed, false},
        {"Play_WindowClosed", Point::Play, Ending::WindowClosed, false},
        {"Placement_NewGame", Point::Placement, Ending::NewGame, false},
        {"Play_NewGame", Point::Play, Ending::NewGame, false},
        {"SunkBoxOpen_LoserClosesTheWindow", Point::BoxOpen, Ending::WindowClosed, false},
        {"QuestionOpen_LoserSaysNo", Point::QuestionOpen, Ending::No, false},
        {"QuestionOpen_LoserClosesTheWindow", Point::QuestionOpen, Ending::WindowClosed, false},
        {"QuestionOpen_WinnerClosesTheWindow", Point::QuestionOpen, Ending::WindowClosed, true},
        {"WaitingForAnswer_LoserSaysNo", Point::WaitingForAnswer, Ending::No, false},
        {"WaitingForAnswer_LoserClosesTheWindow", Point::WaitingForAnswer, Ending::WindowClosed, false},
        {"WaitingForAnswer_WinnerSaysNo", Point::WaitingForAnswer, Ending::No, true},
        {"WaitingForAnswer_WinnerClosesTheWindow", Point::WaitingForAnswer, Ending::WindowClosed, true},
    };
    std::vector<Row> all;
    static std::deque<std::string> names; // the rows point into it
    for (const Shape& shape : shapes)
        for (Leaver leaver : {Leaver::Server, Leaver::Client})
            for (int resumes : {0, 1}) {
                names.push_back(std::string(shape.name) + (leaver == Leaver::Server ? "_ServerLeaves" : "_ClientLeaves") +
                                "_" + std::to_string(resumes) + "Resumes");
                all.push_back({{names.back().c_str()}, shape.point, shape.ending, shape.leaverWins, leaver, resumes});
            }
    return all;
}

INSTANTIATE_TEST_SUITE_P(AtEveryPoint, Goodbye, ::testing::ValuesIn(rows()), caseName);

} // namespace

TEST_P(Goodbye, IsAQuitAtOnceAndBothEnd)
{
    const Row& row = GetParam();
    Player& winner = row.leaverWins ? leaver() : stayer();
    Player& loser = row.leaverWins ? stayer() : leaver();
    // Before New Game takes the leaver's game away.
    const std::map<Player*, std::u32string> opponents{{&winner, opponentName(winner.window).toStdU32String()},
                                                      {&loser, opponentName(loser.window).toStdU32String()}};

    switch (row.point) {
    case Point::Placement:
        watchForTheQuitBox();
        leave();
        break;
    case Point::Play:
        watchForTheQuitBox();
        loser.start();
        ASSERT_TRUE(eventually([&] { return winner.window.match().opponentsMove(); }));
        winner.start();
        ASSERT_TRUE(eventually([&] { return winner.ui.opponentBoardTakesShots(); }));
        fire(winner, loser, shipCells(loser.window).front());
        leave();
        break;
    case Point::BoxOpen:
        leaveWhileOpen("'s ship"); // "You sunk ...'s ship", the first
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(winner, loser, false));
        break;
    case Point::QuestionOpen:
        // The stayer's question opens; the leaver says no to its own (asked
        // meanwhile), or, having said yes, closes its window.
        leaver().fakes.dialogs.replies = {row.ending == Ending::WindowClosed};
        leaveWhileOpen("Play again?");
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(winner, loser, false));
        break;
    case Point::WaitingForAnswer:
        // The stayer says yes; then the leaver says no, or closes its window.
        stayer().fakes.dialogs.replies = {true};
        watchForTheQuitBox();
        leaver().fakes.dialogs.whileOpen = [&](const QString& text) {
            if (!text.endsWith("Play again?"))
                return;
            eventually([&] { return stayer().ui.statusLine->text().contains("'s answer"); });
            leave();
        };
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(winner, loser, false));
        break;
    }

    ASSERT_TRUE(eventually([&] { return stayer().ended() && (leaver().ended() || !leaverEnds()); }, 5000))
        << "the leaver ended " << leaver().ended() << ", the stayer " << stayer().ended() << "; the stayer's last box: "
        << stayer().fakes.dialogs.messages.back().toStdString() << "; it shows a cut "
        << !stayer().ui.connectionLostLine->isHidden() << "; its status: " << stayer().ui.statusLine->text().toStdString();
    EXPECT_EQ(stayer().fakes.dialogs.messages.back(), opponentName(stayer().window) + kQuitSuffix);
    EXPECT_TRUE(stayer().ui.connectionLostLine->isHidden()) << "a goodbye is not a cut";
    if (!leaverEnds()) {
        EXPECT_FALSE(leaver().ended()) << "New Game: the program goes on";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(WindowWidgets(leaver().window).gameTypePanel->isHidden()) << "back at the game-type panel";
    }
    if (row.point == Point::BoxOpen || (row.point == Point::QuestionOpen && row.ending == Ending::WindowClosed)) {
        EXPECT_TRUE(stayerBoxWasOpen);
    }
    ASSERT_GE(quitShownAfterMs, 0);
    EXPECT_LT(quitShownAfterMs, kPromptlyMs);
    std::printf("goodbye: %s: quit box after %d ms\n", row.name, quitShownAfterMs);

    // Each side's record: a game ended by the rules is counted as it ended, a
    // game in play when the other left is unfinished, a game not begun is none.
    const bool overByTheRules = row.point == Point::QuestionOpen || row.point == Point::WaitingForAnswer;
    const bool inPlay = row.point == Point::Play || row.point == Point::BoxOpen;
    for (Player* side : {&winner, &loser}) {
        const match::Tally tally = side->against(match::Opponent::player(opponents.at(side)));
        EXPECT_EQ(tally.won, overByTheRules && side == &winner) << (side == &winner ? "the winner" : "the loser");
        EXPECT_EQ(tally.lost, overByTheRules && side == &loser) << (side == &winner ? "the winner" : "the loser");
        EXPECT_EQ(tally.unfinished, inPlay) << (side == &winner ? "the winner" : "the loser");
    }
}

namespace {

// The stayer's boxes stay open as a player leaves them, while the other side
// leaves: one box open with the game going on beneath it, or the last ship's
// box open with two more waiting behind it (the victory and the question).
enum class Open { ABox, ABoxAndTwoWaiting };

struct HeldRow : NamedCase {
    Open open;
    Ending ending;
    Leaver leaver;
};

class GoodbyeBehindBoxes : public ::testing::TestWithParam<HeldRow>, protected PairThroughAPath {
protected:
    GoodbyeBehindBoxes() : PairThroughAPath(kWire) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(join());
        server.driver.placeFleet();
        client.driver.placeFleet();
    }

    Player& leaver() { return GetParam().leaver == Leaver::Server ? server : client; }
    Player& stayer() { return GetParam().leaver == Leaver::Server ? client : server; }
};

std::vector<HeldRow> heldRows()
{
    std::vector<HeldRow> all;
    static std::deque<std::string> names; // the rows point into it
    for (const Open open : {Open::ABox, Open::ABoxAndTwoWaiting})
        for (const Ending ending : {Ending::WindowClosed, Ending::NewGame})
            for (const Leaver leaver : {Leaver::Server, Leaver::Client}) {
                names.push_back(std::string(open == Open::ABox ? "ABoxOpen" : "ABoxOpenTwoWaiting") +
                                (ending == Ending::NewGame ? "_NewGame" : "_WindowClosed") +
                                (leaver == Leaver::Server ? "_ServerLeaves" : "_ClientLeaves"));
                all.push_back({{names.back().c_str()}, open, ending, leaver});
            }
    return all;
}

INSTANTIATE_TEST_SUITE_P(TheStayerWins, GoodbyeBehindBoxes, ::testing::ValuesIn(heldRows()), caseName);

} // namespace

TEST_P(GoodbyeBehindBoxes, IsShownOverTheOpenBoxAndWhatWaitedIsNot)
{
    const HeldRow& row = GetParam();
    Player& winner = stayer();
    Player& loser = leaver();
    loser.start();
    ASSERT_TRUE(eventually([&] { return winner.window.match().opponentsMove(); }));
    winner.start();
    ASSERT_TRUE(eventually([&] { return winner.ui.opponentBoardTakesShots(); }));

    // The winner plays to the shot that opens its box: the first sinking, or the
    // last; the loser only ever misses.
    const std::vector<model::Cell> targets = shipCells(loser.window);
    const std::vector<model::Cell> misses = waterCells(winner.window);
    winner.fakes.dialogs.holdBoxes = row.open == Open::ABox;
    for (std::size_t turn = 0; turn < targets.size(); ++turn) {
        if (turn + 1 == targets.size())
            winner.fakes.dialogs.holdBoxes = true;
        winner.driver.fireAt(targets[turn].x, targets[turn].y);
        ASSERT_TRUE(eventually([&] { return !winner.window.session().awaitingResult(); }));
        winner.driver.finishShotAnimation();
        if (!winner.fakes.dialogs.openBoxes().isEmpty())
            break;
        ASSERT_NO_FATAL_FAILURE(fire(loser, winner, misses[turn]));
    }
    ASSERT_EQ(winner.fakes.dialogs.openBoxes(), QStringList{"You sunk " + opponentName(winner.window) + "'s ship"});
    const qsizetype shownBefore = winner.fakes.dialogs.messages.size();

    QElapsedTimer leftAt;
    leftAt.start();
    if (row.ending == Ending::WindowClosed) {
        loser.window.close();
    } else {
        loser.fakes.dialogs.replies.push_back(true); // abandon this game
        loser.window.findChild<QAction*>("newGameAction")->trigger();
    }
    const QString quit = opponentName(winner.window) + kQuitSuffix;
    ASSERT_TRUE(eventually([&] { return winner.fakes.dialogs.openBoxes().size() == 2; }, kPromptlyMs))
        << "the quit box over the open one";
    EXPECT_EQ(winner.fakes.dialogs.openBoxes().back(), quit);
    std::printf("goodbye behind boxes: %s: quit box after %d ms\n", row.name, int(leftAt.elapsed()));

    winner.fakes.dialogs.answerNewest();
    EXPECT_TRUE(winner.ended());
    EXPECT_EQ(winner.fakes.dialogs.messages.size(), shownBefore + 1) << "nothing that waited was shown";
    EXPECT_TRUE(winner.ui.connectionLostLine->isHidden()) << "a goodbye is not a cut";
    winner.fakes.dialogs.answerNewest(); // the box below: the game is over
    EXPECT_EQ(winner.fakes.dialogs.messages.size(), shownBefore + 1);
    EXPECT_EQ(loser.ended(), row.ending == Ending::WindowClosed);
}
