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
using testing_support::Player;

namespace {

std::vector<model::Cell> shipCells(const game::MainWindow& window)
{
    std::vector<model::Cell> cells;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (window.match().ownGrid().at(x, y) > 0)
                cells.push_back({x, y});
    return cells;
}

std::vector<model::Cell> waterCells(const game::MainWindow& window)
{
    std::vector<model::Cell> cells;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (window.match().ownGrid().at(x, y) == 0)
                cells.push_back({x, y});
    return cells;
}

} // namespace

TEST(NetworkGame, HandshakeNamesAndBoards)
{
    ConnectedPair pair;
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

TEST(NetworkGame, AWholeGameWithChatToTheLosersExitAndTheWinnersQuitMessage)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.fleetsPlaced());
    Player& server = *pair.server;
    Player& client = *pair.client;

    // The server is ready first; the client, pressing Start second, moves first.
    server.start();
    EXPECT_EQ(server.ui.statusLine->text(), " Ben is still not ready, please wait .");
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
    ASSERT_TRUE(eventually([&] { return client.ui.chatLog->toPlainText().contains("Anna ->"); }));
    EXPECT_EQ(client.ui.chatLog->toPlainText(), "You -> hello: Anna, ready?\nAnna -> always");
    EXPECT_TRUE(client.ui.chatInput->text().isEmpty());

    // The client sinks the server's fleet; the server only ever hits water.
    const std::vector<model::Cell> targets = shipCells(server.window);
    const std::vector<model::Cell> misses = waterCells(client.window);
    for (std::size_t turn = 0; turn < targets.size(); ++turn) {
        fire(client, server, targets[turn]);
        if (client.ended() || server.ended())
            break;
        fire(server, client, misses[turn]);
    }

    ASSERT_TRUE(eventually([&] { return server.ended() && client.ended(); }));

    EXPECT_EQ(server.fakes.dialogs.messages.back(), "You have been defeated by Ben\r\nYou Suck!");
    EXPECT_EQ(client.fakes.dialogs.messages.count("You sunk Anna's ship"), 10);
    EXPECT_TRUE(client.fakes.dialogs.messages.contains("You have defeated Anna\r\nGreat Job!"));
    EXPECT_EQ(client.fakes.dialogs.messages.back(), "Anna has quit his game!");
    // The loser was shown where the winner's ships were.
    for (const model::Cell& cell : shipCells(client.window))
        EXPECT_NE(server.ui.opponentBoard->shown().copy(30 * cell.x, 30 * cell.y, 30, 30), gfx::PictureSet::shared().tile);
    EXPECT_TRUE(server.fakes.sound.played.contains("miss.wav"));
    EXPECT_TRUE(client.fakes.sound.played.contains("sunk.wav"));
}
