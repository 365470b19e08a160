/*
 * Plays network games between two real windows in one process, Anna serving and Ben joining over
 * loopback, and checks widgets, dialog texts and scores on both sides. A pair is connected and its
 * names awaited; the tests that play on then place both fleets and exchange shots until one fleet
 * is sunk. Effects of a window's own click can be read at once, but whatever crosses the
 * connection needs events dispatched, so those checks wait in eventually(). Dialogs are fakes that
 * record their texts and take answers from lists, which must be filled before the question comes
 * up.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "NetworkPlayers.h"
#include "gfx/PictureSet.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

using testing_support::ConnectedPair;
using testing_support::eventually;
using testing_support::fire;
using testing_support::playToTheEnd;
using testing_support::shipCells;
using testing_support::waterCells;
using testing_support::Player;
using testing_support::WindowDriver;


TEST(NetworkGame, HandshakeNamesAndBoards)
{
    ConnectedPair pair;
    // The constructor only starts serving and joining; the names arrive later, and the dialog and
    // panel checks below depend on them.
    ASSERT_TRUE(pair.namesExchanged());
    Player& server = *pair.server;
    Player& client = *pair.client;
    EXPECT_EQ(server.fakes.dialogs.prompts.front(), "Please enter your name:|Enter Name|tester");
    EXPECT_EQ(server.fakes.dialogs.messages, QStringList{"Ben has joined the game!"});
    EXPECT_EQ(client.fakes.dialogs.messages, QStringList{"Anna has joined the game!"});
    for (Player* player : {&server, &client}) {
        EXPECT_TRUE(player->ui.gameTypePanel->isHidden());
        EXPECT_FALSE(player->ui.ownBoardPanel->isHidden());
        EXPECT_FALSE(player->ui.shipChooser->isHidden());
        EXPECT_FALSE(player->ui.waitingDotsTimer->enabled());
        EXPECT_TRUE(player->ui.waitingStatus->isHidden());
    }
}

TEST(NetworkGame, AWholeGameWithChatToTheLosersNoAndTheWinnersQuitMessage)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.fleetsPlaced());
    Player& server = *pair.server;
    Player& client = *pair.client;
    client.fakes.dialogs.replies = {true}; // the winner wants another game, the loser not

    // The server is ready first; the client, pressing Start second, moves first.
    server.start();
    EXPECT_EQ(server.ui.statusLine->text(), " Ben is still not ready, please wait .");
    // This wait fixes the order: Anna's readiness must have reached the client before it presses
    // Start, or the client would not be the second to be ready and the first move would not be
    // settled.
    ASSERT_TRUE(eventually([&] { return client.ui.statusLine->text() == " Anna is ready to play! ."; }));
    client.start();
    EXPECT_EQ(client.ui.statusLine->text(), "It is your turn!");
    ASSERT_TRUE(eventually([&] { return server.ui.statusLine->text() == "It is Ben's turn!"; }));
    EXPECT_FALSE(server.ui.opponentBoardTakesShots());

    // Chat both ways, colons and commas included.
    client.chat("hello: Anna, ready?");
    ASSERT_TRUE(eventually([&] { return !server.ui.chatLog->toPlainText().isEmpty(); }));
    EXPECT_EQ(server.ui.chatLog->toPlainText(), "Ben -> hello: Anna, ready?");
    server.chat("always");
    // The client's log already holds its own line, so waiting for a non-empty log would not prove
    // that Anna's answer has come.
    ASSERT_TRUE(eventually([&] { return client.ui.chatLog->toPlainText().contains("Anna ->"); }));
    EXPECT_EQ(client.ui.chatLog->toPlainText(), "You -> hello: Anna, ready?\nAnna -> always");
    EXPECT_TRUE(client.ui.chatInput->text().isEmpty());

    // The client sinks the server's fleet; the server only ever hits water.
    const std::vector<model::Cell> targets = shipCells(server.window);
    const std::vector<model::Cell> misses = waterCells(client.window);
    // Both sides have the same layout, with 20 ship cells. The client fires 20 times and the
    // server answers after each shot but the last, which gives the 19 shots and 0 hits expected
    // below.
    for (std::size_t turn = 0; turn < targets.size(); ++turn) {
        fire(client, server, targets[turn]);
        // Without this break the server would fire once more after its fleet is gone, and fire()
        // requires a board that takes shots.
        if (client.ended() || server.ended() || client.window.session().over())
            break;
        fire(server, client, misses[turn]);
    }

    // The loser has no reply prepared, which counts as no; the winner can end only after word of
    // that has crossed the connection.
    ASSERT_TRUE(eventually([&] { return server.ended() && client.ended(); }));

    EXPECT_EQ(server.fakes.dialogs.messages.back(), "You have been defeated by Ben\r\nYou Suck!");
    EXPECT_EQ(server.fakes.dialogs.questions,
              QStringList{"You fired 19 shots and hit 0 (0%).\r\nGames against Ben: 0 won, 1 lost.\r\n\r\nPlay again?"});
    // One box for each of the ten ships, the last one included.
    EXPECT_EQ(client.fakes.dialogs.messages.count("You sunk Anna's ship"), 10);
    EXPECT_TRUE(client.fakes.dialogs.messages.contains("You have defeated Anna\r\nGreat Job!"));
    EXPECT_EQ(client.fakes.dialogs.questions,
              QStringList{"You fired 20 shots and hit 20 (100%).\r\nGames against Anna: 1 won, 0 lost.\r\n"
                          "Your best game against Anna: 20 shots.\r\n\r\nPlay again?"});
    EXPECT_EQ(client.fakes.dialogs.messages.back(), "Anna has quit his game!");
    // The loser was shown where the winner's ships were.
    for (const model::Cell& cell : shipCells(client.window))
        EXPECT_NE(server.ui.opponentBoard->shown().copy(30 * cell.x, 30 * cell.y, 30, 30), gfx::PictureSet::shared().tile);
    EXPECT_TRUE(server.fakes.sound.played.contains("miss.wav"));
    EXPECT_TRUE(client.fakes.sound.played.contains("sunk.wav"));
}

// Both want another game: it begins on the same connection with the same names,
// clean, and the loser of the first fires first, though ready first. In the
// second the winner says no, and the loser, who wanted a third, is told it quit.
TEST(NetworkGame, TwoGamesInARowOnOneConnection)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.fleetsPlaced());
    Player& server = *pair.server;
    Player& client = *pair.client;
    // Replies are used up one per question: the server says yes twice, the client yes once and
    // then, with none left, no.
    server.fakes.dialogs.replies = {true, true};
    client.fakes.dialogs.replies = {true};

    // An ASSERT inside the helper only leaves the helper; the wrapper stops the test as well.
    // False, because in a first game the side ready second, here the winner, fires first.
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(client, server, false));
    // Both choosers must be back before anything is checked, since a new game needs the yes of
    // both sides.
    ASSERT_TRUE(eventually([&] { return !server.ui.shipChooser->isHidden() && !client.ui.shipChooser->isHidden(); }));
    for (Player* player : {&server, &client}) {
        SCOPED_TRACE(player == &server ? "server" : "client");
        EXPECT_FALSE(player->ended());
        EXPECT_TRUE(player->ui.opponentBoardPanel->isHidden());
        EXPECT_FALSE(player->ui.startButton->isEnabled());
        EXPECT_EQ(player->ui.statusLine->text(), "Status of the game:");
        EXPECT_EQ(player->window.match().shipsLeft(4), 1);
        EXPECT_EQ(player->window.match().shotsFired(), 0);
        EXPECT_FALSE(player->ui.fireTimer->enabled() || player->ui.explosionTimer->enabled());
        EXPECT_EQ(WindowDriver::cell(player->ui.ownBoard, 0, 0), gfx::PictureSet::shared().tile);
        EXPECT_EQ(player->window.focusWidget(), player->ui.ownBoard);
    }
    // No names are entered again: the opponent's name has to survive the reset that cleared shots,
    // board and status line.
    EXPECT_EQ(testing_support::opponentName(server.window), "Ben");
    EXPECT_EQ(client.ui.scoreLabel->text(), "Won 1, lost 0");
    EXPECT_EQ(server.ui.scoreLabel->text(), "Won 0, lost 1");

    server.driver.placeFleet();
    client.driver.placeFleet();
    // The loser again presses Start first but now also fires first, so playToTheEnd() has it spend
    // one extra shot on water before the winner's first.
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(client, server, true));
    ASSERT_TRUE(eventually([&] { return server.ended() && client.ended(); }));
    // One question per game; a third game would have led to more.
    EXPECT_EQ(server.fakes.dialogs.questions.size(), 2);
    EXPECT_EQ(server.fakes.dialogs.messages.back(), "Ben has quit his game!");
    EXPECT_EQ(client.ui.scoreLabel->text(), "Won 2, lost 0");
    EXPECT_TRUE(server.fakes.dialogs.questions.back().contains("Games against Ben: 0 won, 2 lost."));
}

// The loser closes its window while asked for another game: no game begins, and
// the winner, who wanted one, is told the loser quit.
TEST(NetworkGame, ClosingTheWindowWhileAskedEndsTheRunForBoth)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.fleetsPlaced());
    Player& server = *pair.server;
    Player& client = *pair.client;
    client.fakes.dialogs.replies = {true};
    // The loser's prepared answer is yes on purpose: if no second game begins, it is the closing
    // that prevented it, not a refusal.
    server.fakes.dialogs.replies = {true};
    // Runs while a box is open and picks the question by its ending, so the other boxes leave the
    // window alone.
    server.fakes.dialogs.whileOpen = [&](const QString& text) {
        if (text.endsWith("Play again?"))
            server.window.close();
    };
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(client, server, false));
    ASSERT_TRUE(eventually([&] { return server.ended() && client.ended(); }));
    EXPECT_EQ(server.fakes.dialogs.questions.size(), 1);
    // After a yes from both sides the chooser would be shown again, as in the test of two games.
    EXPECT_TRUE(server.ui.shipChooser->isHidden()) << "no second game";
    EXPECT_EQ(client.fakes.dialogs.messages.back(), "Anna has quit his game!");
}
