// The games of the local network in the window: a waiting server's game
// announced, and withdrawn whenever the wait ends; a client's list of the games
// found, shown beside the address while there are some, chosen by mouse or keys.
// On a pretend network: the real one is tried only in a private namespace.
#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "NetworkPlayers.h"
#include "support/FakeDiscovery.h"
#include "support/FreePort.h"
#include "support/ScreenReader.h"

namespace {

using testing_support::caseName;
using testing_support::eventually;
using testing_support::FakeDiscovery;
using testing_support::freePort;
using testing_support::Player;

// The addresses come from a range reserved for documentation, so no real host answers there. That
// is enough for the tests using these two games, which list them and never press Begin. Game name
// and host name differ, so a list entry showing the wrong one fails.
const platform::LocalGame kAnnas{"Anna's game", "anna-pc.local", "192.0.2.7", 1234};
const platform::LocalGame kCarlos{"Carlo's game", "carlo-pc.local", "192.0.2.9", 1234};

// Each item's text in row order, with the newline between game name and host name kept, so
// comparing against it also checks the order of the games.
QStringList listed(const Player& player)
{
    QStringList items;
    for (int row = 0; row < player.ui.foundGamesList->count(); ++row)
        items << player.ui.foundGamesList->item(row)->text();
    return items;
}

// Only the row count is waited for, up to 2000 ms; the panel's visibility is then read once, so it
// must already be right when the count is. isVisible() is also false inside a window not shown, so
// a caller expecting games has to show the window first.
bool listShows(const Player& player, int games)
{
    return eventually([&] { return player.ui.foundGamesList->count() == games; }, 2000) &&
           player.ui.foundGamesPanel->isVisible() == (games > 0);
}

TEST(LocalGames, AClientListsTheGamesFoundWhileItChoosesAServer)
{
    FakeDiscovery network;
    // The game is on the network before the client exists, so the search must report what is
    // already there; the second game, added further down, covers one that arrives during a search.
    network.gameAppears(kAnnas);
    // The network is declared before the player that holds a pointer to it, so it is destroyed
    // after the player. The tests here that use a network all keep this order.
    Player client("Ben", freePort(), {}, &network);
    client.window.show();
    EXPECT_FALSE(network.searching()) << "nobody looks before the player chooses to join";

    client.ui.clientChoice->click();
    ASSERT_TRUE(listShows(client, 1));
    EXPECT_EQ(listed(client), QStringList{"Anna's game\nanna-pc.local"});
    network.gameAppears(kCarlos);
    ASSERT_TRUE(listShows(client, 2));
    EXPECT_EQ(listed(client), (QStringList{"Anna's game\nanna-pc.local", "Carlo's game\ncarlo-pc.local"}));
    // QRect::right() is the last column inside the panel, one less than left plus width. A panel
    // at 0 that is 100 wide has right() 99, so the list starts at 108 and columns 100 to 107,
    // eight pixels, stay free.
    EXPECT_EQ(client.ui.foundGamesPanel->geometry().left(), client.ui.gameTypePanel->geometry().right() + 9)
        << "beside the panel";

    // Leaving the client choice must hide the list and stop the search within the click itself:
    // nothing is waited for before the two checks.
    client.ui.serverChoice->click();
    EXPECT_FALSE(client.ui.foundGamesPanel->isVisible());
    EXPECT_FALSE(network.searching());
    client.ui.clientChoice->click();
    ASSERT_TRUE(listShows(client, 2)) << "found anew";
    // One search for each click on the client choice. The second begins afresh and finds both
    // games again, since neither has left the network.
    EXPECT_EQ(network.searchesMade, 2);

    network.gameGoes(kAnnas.name);
    ASSERT_TRUE(listShows(client, 1));
    EXPECT_EQ(listed(client), QStringList{"Carlo's game\ncarlo-pc.local"});
    network.gameGoes(kCarlos.name);
    ASSERT_TRUE(listShows(client, 0));
    // isHidden() asks whether the panel itself was hidden, which isVisible() in listShows cannot
    // tell from a window that is not shown.
    EXPECT_TRUE(client.ui.foundGamesPanel->isHidden()) << "with nothing found, the panel is as it always was";
}

// With nothing listed, the address tells a screen reader why; the list, once
// shown, is read by its name and each game by its text, and each game found
// or gone is said as it comes.
TEST(LocalGames, AScreenReaderHearsWhatIsFoundAndWhyNothingIs)
{
    // `discovery` says whether the player is given a network at all, `available` what that network
    // reports. In the first row the client gets a null pointer, so `available` has no effect there
    // and the description must stay empty.
    struct Case {
        bool discovery;
        bool available;
        const char* description;
    };
    for (const Case& row : {Case{false, false, ""}, Case{true, true, "No game found on the local network yet."},
                            Case{true, false, "Finding games on the local network is not available here."}}) {
        FakeDiscovery network;
        network.setAvailable(row.available);
        Player client("Ben", freePort(), {}, row.discovery ? &network : nullptr);
        client.ui.clientChoice->click();
        EXPECT_EQ(client.ui.serverAddress->accessibleDescription(), row.description);
    }

    FakeDiscovery network;
    // Created before any game comes or goes, because the announcements are read back once, at the
    // end, for both events.
    testing_support::ScreenReader reader;
    Player client("Ben", freePort(), {}, &network);
    client.window.show();
    client.ui.clientChoice->click();
    network.gameAppears(kAnnas);
    ASSERT_TRUE(listShows(client, 1));
    EXPECT_EQ(client.ui.serverAddress->accessibleDescription(), "") << "the list beside it speaks for itself";
    EXPECT_EQ(client.ui.foundGamesList->accessibleName(), "Games on the local network");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(client.ui.foundGamesList);
    ASSERT_TRUE(list && list->childCount() >= 1);
    QStringList read;
    // The children are searched by name, so the test does not depend on where the item stands
    // among them. The name read has a comma where the text on screen has a line break.
    for (int child = 0; child < list->childCount(); ++child)
        read << list->child(child)->text(QAccessible::Name);
    EXPECT_TRUE(read.contains("Anna's game, anna-pc.local")) << read.join(" | ").toStdString();
    network.gameGoes(kAnnas.name);
    ASSERT_TRUE(listShows(client, 0));
    const std::vector<QString> said = reader.announcements();
    EXPECT_NE(std::find(said.begin(), said.end(), "Game found on the local network: Anna's game"),
              said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "Game gone from the local network: Anna's game"),
              said.end());
}

// However a game of the list is chosen, the client joins it at its address and
// on its port, even where that is not the port it would use for a typed address.
struct Joining : testing_support::NamedCase {
    // A plain function pointer, so the cases must be lambdas without captures. It returns void, as
    // the ASSERT macros used inside require.
    void (*join)(Player& client);
};

class JoiningFromTheList : public testing::TestWithParam<Joining> {};

TEST_P(JoiningFromTheList, JoinsTheGameAtItsAddressAndPort)
{
    const quint16 port = freePort();
    FakeDiscovery network;
    // Host name and address differ on purpose: the address field must end up with the address. The
    // port is the server's, while the client gets its own from a separate freePort() call.
    network.gameAppears({"Anna's game", "localhost", "127.0.0.1", port});
    Player server("Anna", port);
    Player client("Ben", freePort(), {}, &network);
    client.window.show();
    // setFocus() takes effect at once only in the active window, and the keyboard case needs the
    // focus to move from the address to the list.
    QApplication::setActiveWindow(&client.window);
    server.serve();
    client.ui.clientChoice->click();
    ASSERT_TRUE(listShows(client, 1));

    GetParam().join(client);
    EXPECT_EQ(client.ui.serverAddress->text(), "127.0.0.1");
    ASSERT_TRUE(eventually([&] {
        return server.window.match().opponentName() == U"Ben" && client.window.match().opponentName() == U"Anna";
    }));
    EXPECT_FALSE(network.searching()) << "joined: nothing more is looked for";
    EXPECT_FALSE(client.ui.foundGamesPanel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    LocalGames, JoiningFromTheList,
    testing::Values(
        Joining{{"ByArrowAndEnter"},
                [](Player& client) {
                    client.ui.serverAddress->setFocus();
                    QTest::keyClick(client.ui.serverAddress, Qt::Key_Tab);
                    ASSERT_TRUE(client.ui.foundGamesList->hasFocus()) << "Tab goes from the address to the list";
                    EXPECT_NE(client.ui.serverAddress->text(), "127.0.0.1") << "passing by chooses nothing";
                    QTest::keyClick(client.ui.foundGamesList, Qt::Key_Down);
                    // Return on the list has to join by itself; this case never presses Begin.
                    QTest::keyClick(client.ui.foundGamesList, Qt::Key_Return);
                }},
        Joining{{"ByClickAndBegin"},
                [](Player& client) {
                    QListWidget& list = *client.ui.foundGamesList;
                    // An item view takes its mouse events on the viewport, and visualItemRect() is
                    // in viewport coordinates, so the click must be sent there and not to the
                    // list.
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
                    client.ui.beginButton->click();
                }},
        Joining{{"ByDoubleClick"},
                [](Player& client) {
                    QListWidget& list = *client.ui.foundGamesList;
                    const QPoint at = list.visualItemRect(list.item(0)).center();
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
                    // The single click before it only chooses the game; the double click must
                    // start the join, as Begin is not pressed here.
                    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
                }}),
    caseName);

// An address typed after a game was chosen is joined as any typed address is,
// on the game's own port.
TEST(LocalGames, AnAddressTypedAfterChoosingIsJoinedAsTyped)
{
    const quint16 ownPort = freePort();
    FakeDiscovery network;
    // No server is started in this test, so the join must fail, and the error box then shows which
    // address and port were tried.
    network.gameAppears({"Anna's game", "localhost", "127.0.0.1", freePort()});
    Player client("Ben", ownPort, {}, &network);
    client.window.show();
    client.ui.clientChoice->click();
    ASSERT_TRUE(listShows(client, 1));
    QListWidget& list = *client.ui.foundGamesList;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    ASSERT_EQ(client.ui.serverAddress->text(), "127.0.0.1");

    client.ui.serverAddress->clear();
    QTest::keyClicks(client.ui.serverAddress, "127.0.0.2");
    // Typing has to drop the chosen game as well as change the text; otherwise the join could
    // still use that game's port instead of ownPort.
    EXPECT_TRUE(list.selectedItems().isEmpty());
    client.ui.beginButton->click();
    ASSERT_TRUE(eventually([&] { return !client.fakes.dialogs.messages.isEmpty(); }));
    // Only the start is compared, because the reason after the colon is not fixed by this test.
    EXPECT_TRUE(client.fakes.dialogs.messages.back().startsWith(
        QString("Cannot connect to 127.0.0.2 on port %1: ").arg(ownPort)));
}

// A server's game is announced, named after its player, as it begins to wait;
// the waiting text says so once the network has heard it.
TEST(LocalGames, AWaitingServersGameIsAnnounced)
{
    FakeDiscovery network;
    Player server("Anna", freePort(), {}, &network);
    server.fakes.userName = "Anna";
    EXPECT_FALSE(network.announced());
    server.serve();
    ASSERT_TRUE(network.announced());
    EXPECT_EQ(network.announced()->name, "Anna's game");
    EXPECT_EQ(network.announced()->port, server.port);
    EXPECT_EQ(server.ui.waitingStatus->text(), " Waiting for client computer .") << "not yet heard";

    // The name heard differs from the one asked for, "Anna's game #2" against "Anna's game", so
    // the waiting text must show the name the network reports back.
    network.hearAnnouncement("Anna's game #2");
    EXPECT_EQ(server.ui.waitingStatus->text(), " Waiting for client computer, announced as \"Anna's game #2\" .");
    EXPECT_GE(server.ui.waitingStatus->width(), server.ui.waitingStatus->sizeHint().width())
        << "the longer text is shown whole";
}

// The announcement lasts exactly as long as the wait: every way the wait ends
// withdraws it.
struct WaitEnding : testing_support::NamedCase {
    // The pointer is passed by reference so that a case can destroy the server, as WindowClosed
    // does. After the call the test may look only at the network, since the server can be null.
    void (*end)(std::unique_ptr<Player>& server);
};

class AnnouncementWithdrawn : public testing::TestWithParam<WaitEnding> {};

TEST_P(AnnouncementWithdrawn, WhenTheWaitEnds)
{
    FakeDiscovery network;
    auto server = std::make_unique<Player>("Anna", freePort(), net::LinkSettings{}, &network);
    server->serve();
    // Without this check, a server that never announced anything would pass the test for
    // withdrawal.
    ASSERT_TRUE(network.announced());
    GetParam().end(server);
    EXPECT_TRUE(eventually([&] { return !network.announced(); }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    LocalGames, AnnouncementWithdrawn,
    testing::Values(WaitEnding{{"AClientJoins"},
                               [](std::unique_ptr<Player>& server) {
                                   Player client("Ben", server->port);
                                   client.join();
                                   // The client lives only inside this function, so the server
                                   // must have learnt its name before the function returns and the
                                   // client is destroyed.
                                   ASSERT_TRUE(eventually([&] { return server->window.match().opponentName() == U"Ben"; }));
                               }},
                    WaitEnding{{"SinglePlayerBegun"},
                               [](std::unique_ptr<Player>& server) {
                                   server->ui.singlePlayerChoice->click();
                                   server->ui.beginButton->click();
                               }},
                    WaitEnding{{"JoiningBegun"},
                               [](std::unique_ptr<Player>& server) {
                                   server->ui.clientChoice->click();
                                   server->ui.serverAddress->setText("127.0.0.1");
                                   // Beginning to join is what must end the wait; whether the
                                   // connection succeeds is not checked.
                                   server->ui.beginButton->click();
                               }},
                    WaitEnding{{"NewGame"},
                               [](std::unique_ptr<Player>& server) {
                                   server->window.findChild<QAction*>("newGameAction")->trigger();
                                   // Objects handed to deleteLater() are otherwise destroyed only
                                   // when control returns to the event loop. Sending these events
                                   // here carries out the deletions now, before the announcement
                                   // is checked.
                                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                               }},
                    WaitEnding{{"WindowClosed"},
                               [](std::unique_ptr<Player>& server) {
                                   server->window.close();
                                   server.reset();
                               }}),
    caseName);

} // namespace
