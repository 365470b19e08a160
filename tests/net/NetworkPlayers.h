#pragma once

#include <QHostAddress>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "game/WindowDriver.h"
#include "support/FakeServices.h"

namespace testing_support {

// A row of a table of cases. Its name names the test and is what a failure prints.
struct NamedCase {
    const char* name;
    friend std::ostream& operator<<(std::ostream& out, const NamedCase& row) { return out << row.name; }
};

// Names the tests of a table by the names of its rows.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

// A port on loopback that nothing listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Waits, dispatching events, until the condition holds; false after the time limit.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// One program of a network game: its window with recording services.
struct Player {
    explicit Player(const QString& name, net::LinkSettings wire = {}) : fakes(wire)
    {
        fakes.dialogs.answers.push_back(name);
    }

    void serve(quint16 port)
    {
        window.port = port;
        window.ui.serverChoice->setChecked(true);
        window.onBeginClicked();
    }

    void join(quint16 port, const QString& host = "127.0.0.1")
    {
        window.port = port;
        window.ui.clientChoice->setChecked(true);
        window.ui.serverAddress->setText(host);
        window.onBeginClicked();
    }

    bool ended() const { return fakes.quits > 0; }

    FakeServices fakes;
    game::MainWindow window{fakes.services()};
    WindowDriver driver{window};
};

// Fires at `cell` and waits for the answer and the end of its animation.
inline void fire(Player& shooter, Player& target, model::Cell cell)
{
    ASSERT_TRUE(shooter.window.ui.opponentBoard->isEnabled());
    shooter.window.fireAt(30 * cell.x + 15, 30 * cell.y + 15);
    EXPECT_FALSE(shooter.window.ui.opponentBoard->isEnabled()) << "the move passes as the shot leaves";
    ASSERT_TRUE(eventually([&] { return !shooter.window.awaitingResult || shooter.ended(); }));
    shooter.driver.finishShotAnimation();
    if (!shooter.ended() && !target.ended()) {
        ASSERT_TRUE(eventually([&] { return target.window.ui.opponentBoard->isEnabled() || target.ended(); }));
    }
}

// Server and client joined over loopback, names exchanged.
struct ConnectedPair {
    ConnectedPair() : port(freePort())
    {
        server->serve(port);
        client->join(port);
    }

    bool namesExchanged()
    {
        return eventually([this] {
            return server->window.opponentName == "Ben" && client->window.opponentName == "Anna";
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

    quint16 port;
    std::unique_ptr<Player> server = std::make_unique<Player>("Anna");
    std::unique_ptr<Player> client = std::make_unique<Player>("Ben");
};

} // namespace testing_support
