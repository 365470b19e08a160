#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "NetworkPlayers.h"
#include "game/KeyDriver.h"
#include "support/ScreenReader.h"

namespace {

using testing_support::eventually;
using testing_support::KeyDriver;
using testing_support::Player;

// One player at the keyboard: the window comes to the front before each key.
struct AtTheKeys {
    explicit AtTheKeys(Player& p) : player(p), keys(p.window) {}
    void front() { ASSERT_TRUE(keys.open()); }
    Player& player;
    KeyDriver keys;
};

TEST(KeyboardNetworkGame, TwoPlayersUsingKeysOnlyPlayAWholeGameAndChat)
{
    testing_support::ScreenReader reader;

    const quint16 port = testing_support::freePort();
    Player anna("Anna", port), ben("Ben", port);
    AtTheKeys server(anna), client(ben);

    // Anna waits for a client: Down from "Single Player" selects the server.
    server.front();
    ASSERT_TRUE(KeyDriver::tabTo(anna.ui.singlePlayerChoice));
    KeyDriver::press(Qt::Key_Down);
    ASSERT_TRUE(anna.ui.serverChoice->isChecked());
    ASSERT_TRUE(KeyDriver::tabTo(anna.ui.beginButton));
    KeyDriver::press(Qt::Key_Space);

    // Ben joins her: the client choice, the address typed in, Begin.
    client.front();
    ASSERT_TRUE(KeyDriver::tabTo(ben.ui.singlePlayerChoice));
    KeyDriver::press(Qt::Key_Down);
    KeyDriver::press(Qt::Key_Down);
    ASSERT_TRUE(ben.ui.clientChoice->isChecked());
    ASSERT_TRUE(KeyDriver::tabTo(ben.ui.serverAddress));
    KeyDriver::press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(KeyDriver::focus(), "127.0.0.1");
    ASSERT_TRUE(KeyDriver::tabTo(ben.ui.beginButton));
    KeyDriver::press(Qt::Key_Space);
    ASSERT_TRUE(eventually([&] {
        return anna.window.match().opponentName() == U"Ben" && ben.window.match().opponentName() == U"Anna";
    }));

    // Both place their fleets and press Start; Anna is ready first, so Ben moves first.
    for (AtTheKeys* side : {&server, &client}) {
        side->front();
        ASSERT_EQ(KeyDriver::focus(), side->player.ui.ownBoard);
        side->keys.placeFleet();
        ASSERT_TRUE(KeyDriver::tabTo(side->player.ui.startButton));
        KeyDriver::press(Qt::Key_Space);
    }
    ASSERT_TRUE(eventually([&] { return ben.ui.opponentBoardTakesShots(); }));

    // A chat line, typed and sent with Return, reaches the other side and its screen reader.
    server.front();
    ASSERT_TRUE(KeyDriver::tabTo(anna.ui.chatInput));
    QTest::keyClicks(KeyDriver::focus(), "good luck");
    KeyDriver::press(Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return ben.ui.chatLog->toPlainText().contains("Anna -> good luck"); }));
    const std::vector<QString> said = reader.announcements();
    EXPECT_NE(std::find(said.begin(), said.end(), "Anna: good luck"), said.end()) << "Ben's screen reader hears the line";

    // Each fires at the other's fleet in turn, with the arrow keys and Return.
    const std::vector<model::Cell> targets = testing_support::fleetCells();
    std::size_t next[2] = {0, 0};
    for (int turn = 0; turn < 60 && !anna.ended() && !ben.ended(); ++turn) {
        AtTheKeys& shooter = turn % 2 == 0 ? client : server;
        shooter.front();
        if (turn == 1) // Anna left the focus in the chat line: it stays there until she moves it
            ASSERT_TRUE(KeyDriver::tabTo(anna.ui.opponentBoard, Qt::ShiftModifier));
        ASSERT_EQ(KeyDriver::focus(), shooter.player.ui.opponentBoard)
            << "the focus stays on the board through the opponent's move, turn " << turn << ", not to " << (KeyDriver::focus() ? KeyDriver::focus()->objectName().toStdString() : "nothing");
        shooter.keys.fireAt(targets[next[turn % 2]++]);
        ASSERT_TRUE(eventually([&] {
            return !shooter.player.window.session().awaitingResult() || anna.ended() || ben.ended();
        }));
        shooter.player.driver.finishShotAnimation();
        Player& other = turn % 2 == 0 ? anna : ben;
        ASSERT_TRUE(eventually([&] { return other.ui.opponentBoardTakesShots() || anna.ended() || ben.ended(); }));
    }
    EXPECT_TRUE(eventually([&] { return anna.ended() && ben.ended(); }));
    EXPECT_TRUE(anna.fakes.dialogs.messages.contains("You have been defeated by Ben\r\nYou Suck!"));
    EXPECT_TRUE(ben.fakes.dialogs.messages.contains("You have defeated Anna\r\nGreat Job!"));
}

} // namespace
