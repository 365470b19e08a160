// Discovery through a real avahi-daemon: only in the private network that
// tests/discovery/in-private-network.sh makes (ctest runs it as
// discovery.private_network), where nothing but the namespace's own loopback
// can be reached; elsewhere these tests are skipped. And the game without any
// discovery service, which runs anywhere: it reaches no bus at all.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>

#include "NetworkPlayers.h"
#include "platform/AvahiDiscovery.h"
#include "support/FreePort.h"

namespace {

using testing_support::eventually;
using testing_support::freePort;
using testing_support::Player;

// The namespace's interfaces: its loopback, and nothing that reaches further.
bool onlyLoopback()
{
    QFile devices("/proc/net/dev");
    if (!devices.open(QIODevice::ReadOnly))
        return false;
    QStringList names;
    const QList<QByteArray> lines = devices.readAll().split('\n');
    for (qsizetype line = 2; line < lines.size(); ++line) {
        const QByteArray name = lines[line].split(':').front().trimmed();
        if (!name.isEmpty())
            names << QString::fromLatin1(name);
    }
    return names == QStringList{"lo"};
}

#define REQUIRE_PRIVATE_NETWORK()                                                                                   \
    if (qgetenv("HARROWTIDE_PRIVATE_NETWORK") != "1")                                                              \
        GTEST_SKIP() << "needs the private network of tests/discovery/in-private-network.sh "                     \
                        "(ctest runs these as discovery.private_network)";                                         \
    ASSERT_TRUE(onlyLoopback()) << "the namespace must have no interface but lo"

QStringList listed(const Player& player)
{
    QStringList items;
    for (int row = 0; row < player.ui.foundGamesList->count(); ++row)
        items << player.ui.foundGamesList->item(row)->text();
    return items;
}

bool lists(const Player& player, const QString& gameName, int milliseconds = 10000)
{
    return eventually([&] {
        for (const QString& item : listed(player))
            if (item.split('\n').front() == gameName)
                return true;
        return false;
    }, milliseconds);
}

// A player with discovery of its own, as each program has.
struct DiscoveringPlayer {
    DiscoveringPlayer(const QString& name, quint16 port) : player(name, port, {}, &discovery)
    {
        player.fakes.userName = name.toStdString();
        player.window.show();
    }
    platform::AvahiDiscovery discovery;
    Player player;
};

// The games a third program sees on the network, as they come and go.
struct Onlooker {
    Onlooker()
    {
        QObject::connect(search.get(), &platform::GameSearch::found, [this](const platform::LocalGame& game) {
            seen.insert(game.name);
        });
        QObject::connect(search.get(), &platform::GameSearch::lost, [this](const QString& name) { seen.erase(name); });
    }
    platform::AvahiDiscovery discovery;
    std::unique_ptr<platform::GameSearch> search = discovery.search();
    std::set<QString> seen;
};

void report(const char* what, qint64 milliseconds)
{
    std::cout << "discovery timing: " << what << ": " << milliseconds << " ms" << std::endl;
    testing::Test::RecordProperty(what, std::to_string(milliseconds));
}

// The program itself, serving: its game is listed by name as it starts waiting,
// and leaves the list when the program ends.
TEST(PrivateNetwork, AServerProgramIsListedByNameAndLeavesTheListWhenItEnds)
{
    REQUIRE_PRIVATE_NETWORK();
    const QString program = qEnvironmentVariable("HARROWTIDE_PROGRAM");
    ASSERT_FALSE(program.isEmpty()) << "HARROWTIDE_PROGRAM names the program under test";
    DiscoveringPlayer client("Ben", freePort());
    client.player.ui.clientChoice->click();

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(folder, home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess server;
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    server.start(program, {"--serve", "--name", "Anna"});
    ASSERT_TRUE(server.waitForStarted());

    ASSERT_TRUE(lists(client.player, "Anna's game", 20000)) << listed(client.player).join(", ").toStdString();
    report("from the server program's start to its game in the client's list", clock.elapsed());
    EXPECT_TRUE(client.player.ui.foundGamesPanel->isVisible());

    clock.restart();
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(10000));
    ASSERT_TRUE(eventually([&] { return client.player.ui.foundGamesList->count() == 0; }, 10000));
    report("from the server program's end to its game gone from the list", clock.elapsed());
    EXPECT_FALSE(client.player.ui.foundGamesPanel->isVisible());
}

// Joined through the list, by keys: the announcement is withdrawn and a whole
// game is played.
TEST(PrivateNetwork, JoiningThroughTheListPlaysAGame)
{
    REQUIRE_PRIVATE_NETWORK();
    Onlooker onlooker;
    DiscoveringPlayer server("Anna", freePort());
    DiscoveringPlayer client("Ben", freePort()); // not the server's: the list says where to knock
    server.player.serve();
    ASSERT_TRUE(eventually([&] { return onlooker.seen.count("Anna's game") == 1; }, 10000));
    ASSERT_TRUE(eventually([&] {
        return server.player.ui.waitingStatus->text().startsWith(
            " Waiting for client computer, announced as \"Anna's game\"");
    }));

    client.player.ui.clientChoice->click();
    ASSERT_TRUE(lists(client.player, "Anna's game"));
    QApplication::setActiveWindow(&client.player.window);
    client.player.ui.foundGamesList->setFocus();
    QTest::keyClick(client.player.ui.foundGamesList, Qt::Key_Down);
    QTest::keyClick(client.player.ui.foundGamesList, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] {
        return server.player.window.match().opponentName() == U"Ben" &&
               client.player.window.match().opponentName() == U"Anna";
    }));
    EXPECT_TRUE(eventually([&] { return onlooker.seen.empty(); }, 10000)) << "withdrawn once the client has joined";

    server.player.driver.placeFleet();
    client.player.driver.placeFleet();
    ASSERT_NO_FATAL_FAILURE(testing_support::playToTheEnd(server.player, client.player, false));
    EXPECT_TRUE(eventually([&] { return !server.player.fakes.dialogs.questions.isEmpty(); }))
        << "the winner is asked for another game";
}

// Two servers of one player's name: the network renames the second, and the
// client lists both.
TEST(PrivateNetwork, TwoServersAreTwoEntries)
{
    REQUIRE_PRIVATE_NETWORK();
    DiscoveringPlayer first("Anna", freePort());
    DiscoveringPlayer second("Anna", freePort());
    DiscoveringPlayer client("Ben", freePort());
    first.player.serve();
    ASSERT_TRUE(eventually([&] { return first.player.ui.waitingStatus->text().contains("announced"); }, 10000));
    second.player.serve();
    client.player.ui.clientChoice->click();
    ASSERT_TRUE(lists(client.player, "Anna's game #2"));
    ASSERT_TRUE(lists(client.player, "Anna's game"));
    EXPECT_EQ(client.player.ui.foundGamesList->count(), 2) << listed(client.player).join(", ").toStdString();
    EXPECT_TRUE(second.player.ui.waitingStatus->text().contains("\"Anna's game #2\""));
}

// Runs the private network's daemon script: "stop" or "start".
bool daemon(const char* what)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(qEnvironmentVariable("HARROWTIDE_AVAHI_DAEMON"), {what});
    return script.waitForFinished(15000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// The daemon stops while a server waits and a client looks, and comes back:
// the game leaves the list, the address says why, and once the daemon is back
// the game is announced and listed again, with nobody doing anything.
TEST(PrivateNetwork, TheDaemonGoingAndComingBackIsFollowed)
{
    REQUIRE_PRIVATE_NETWORK();
    DiscoveringPlayer server("Anna", freePort());
    DiscoveringPlayer client("Ben", freePort());
    server.player.serve();
    client.player.ui.clientChoice->click();
    ASSERT_TRUE(lists(client.player, "Anna's game"));

    ASSERT_TRUE(daemon("stop"));
    ASSERT_TRUE(eventually([&] { return client.player.ui.foundGamesList->count() == 0; }, 10000));
    EXPECT_FALSE(client.player.ui.foundGamesPanel->isVisible());
    EXPECT_EQ(client.player.ui.serverAddress->accessibleDescription(),
              "Finding games on the local network is not available here.");

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(daemon("start"));
    ASSERT_TRUE(lists(client.player, "Anna's game", 20000));
    report("from the daemon's start to the waiting game listed again", clock.elapsed());
}

// No discovery service at all (no system bus to reach one by): nothing is
// listed, a screen reader hears why, and a game joined by its typed address plays.
TEST(WithoutDiscoveryService, TheGameStillPlays)
{
    QTemporaryDir nowhere;
    const QByteArray before = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + nowhere.filePath("no-bus").toUtf8());
    {
        const quint16 port = freePort();
        DiscoveringPlayer server("Anna", port);
        DiscoveringPlayer client("Ben", port);
        server.player.serve();
        client.player.ui.clientChoice->click();
        EXPECT_FALSE(client.discovery.available());
        EXPECT_EQ(client.player.ui.serverAddress->accessibleDescription(),
                  "Finding games on the local network is not available here.");
        EXPECT_FALSE(client.player.ui.foundGamesPanel->isVisible());
        EXPECT_EQ(server.player.ui.waitingStatus->text(), " Waiting for client computer .");

        client.player.join();
        ASSERT_TRUE(eventually([&] { return client.player.window.match().opponentName() == U"Anna"; }));
        server.player.driver.placeFleet();
        client.player.driver.placeFleet();
        ASSERT_NO_FATAL_FAILURE(testing_support::playToTheEnd(client.player, server.player, false));
        EXPECT_TRUE(eventually([&] { return !client.player.fakes.dialogs.questions.isEmpty(); }));
    }
    if (before.isNull())
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", before);
}

} // namespace
