#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameWindow.h"
#include "support/GridCells.h"
#include "support/RecordOfGames.h"

namespace testing_support {

// A row of a table of cases. Its name names the test and is what a failure prints.
struct NamedCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& out, const NamedCase& row) { return out << row.name; }
};

// Names the tests of a table by the names of its rows.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Waits, dispatching events, until the condition holds; false after the time limit.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// The opponent's name as the window shows it.
inline QString opponentName(const game::MainWindow& window)
{
    return QString::fromStdU32String(window.match().opponentName());
}

// One program of a network game: its window with recording services. The game's
// port comes with the services, so it is fixed before the window is made.
// Each keeps a record of its games, as the program does.
struct Player : RecordOfGames, GameWindow {
    explicit Player(const QString& name, quint16 gamePort, net::LinkSettings wire = {},
                    platform::GameDiscovery* discovery = nullptr)
        : GameWindow([&](FakeServices& fakes) {
              fakes.port = gamePort;
              fakes.wire = wire;
              fakes.discovery = discovery;
              fakes.record = &record;
              fakes.dialogs.answers.push_back(name);
          }),
          port(gamePort)
    {
    }

    // Waits for a client on the port.
    void serve()
    {
        ui.serverChoice->setChecked(true);
        ui.beginButton->click();
    }

    // Joins the server on the port.
    void join(const QString& host = "127.0.0.1")
    {
        ui.clientChoice->setChecked(true);
        ui.serverAddress->setText(host);
        ui.beginButton->click();
    }

    // Presses Start, which only a complete fleet enables.
    void start()
    {
        EXPECT_TRUE(ui.startButton->isEnabled());
        ui.startButton->click();
    }

    // Types a chat line and presses Return.
    void chat(const QString& line)
    {
        ui.chatInput->setText(line);
        QTest::keyClick(ui.chatInput, Qt::Key_Return);
    }

    bool ended() const { return fakes.quits > 0; }

    quint16 port;
};

// Fires at `cell` and waits for the answer and the end of its animation, and
// then, unless that shot won the game, for the move to reach the target.
inline void fire(Player& shooter, Player& target, model::Cell cell)
{
    ASSERT_TRUE(shooter.ui.opponentBoardTakesShots());
    const QString scoreBefore = shooter.ui.scoreLabel->text();
    shooter.driver.fireAt(cell.x, cell.y);
    EXPECT_FALSE(shooter.ui.opponentBoardTakesShots()) << "the move passes as the shot leaves";
    ASSERT_TRUE(eventually([&] { return !shooter.window.session().awaitingResult() || shooter.ended(); }));
    shooter.driver.finishShotAnimation();
    const bool shooterWon = shooter.ui.scoreLabel->text() != scoreBefore;
    if (!shooter.ended() && !target.ended() && !shooterWon) {
        ASSERT_TRUE(eventually([&] { return target.ui.opponentBoardTakesShots() || target.ended(); }));
    }
}

// The cells of a window's own board that hold a ship, or water.
inline std::vector<model::Cell> shipCells(const game::MainWindow& window) { return shipCells(window.match().ownGrid()); }
inline std::vector<model::Cell> waterCells(const game::MainWindow& window) { return waterCells(window.match().ownGrid()); }

// `loser` ready first, then `winner`, who sinks the other's fleet, which only
// ever hits water. The side ready second fires first in a first game; the loser
// of the game before in a later one, `loserFiresFirst` here. Stops when either
// is asked for another game or has ended.
inline void playToTheEnd(Player& winner, Player& loser, bool loserFiresFirst)
{
    loser.start();
    ASSERT_TRUE(eventually([&] { return winner.window.match().opponentsMove(); }));
    winner.start();
    ASSERT_TRUE(eventually([&] { return winner.ui.opponentBoardTakesShots() || loser.ui.opponentBoardTakesShots(); }));
    EXPECT_EQ(loser.ui.opponentBoardTakesShots(), loserFiresFirst);
    if (loser.ui.opponentBoardTakesShots())
        fire(loser, winner, waterCells(winner.window).front());
    const std::vector<model::Cell> targets = shipCells(loser.window);
    const std::vector<model::Cell> misses = waterCells(winner.window);
    const auto questions = [](Player& player) { return player.fakes.dialogs.questions.size(); };
    const auto asked = questions(winner) + questions(loser);
    for (std::size_t turn = 0; turn < targets.size(); ++turn) {
        fire(winner, loser, targets[turn]);
        if (questions(winner) + questions(loser) > asked || winner.ended() || loser.ended())
            break;
        fire(loser, winner, misses[turn + 1]);
    }
}

// Server and client joined over loopback, names exchanged.
struct ConnectedPair {
    ConnectedPair()
    {
        server->serve();
        client->join();
    }

    bool namesExchanged()
    {
        return eventually([this] {
            return server->window.match().opponentName() == U"Ben" && client->window.match().opponentName() == U"Anna";
        });
    }

    // Names exchanged, then both fleets placed (the same layout on both sides).
    bool fleetsPlaced()
    {
        if (!namesExchanged())
            return false;
        server->driver.placeFleet();
        client->driver.placeFleet();
        return true;
    }

    quint16 port = freePort();
    std::unique_ptr<Player> server = std::make_unique<Player>("Anna", port);
    std::unique_ptr<Player> client = std::make_unique<Player>("Ben", port);
};

} // namespace testing_support
