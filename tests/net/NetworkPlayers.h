#pragma once

#include <QHostAddress>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <memory>

#include "game/WindowDriver.h"
#include "support/FakeServices.h"

namespace testing_support {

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
    explicit Player(const QString& name)
    {
        fakes.dialogs.answers.push_back(name);
    }

    void serve(quint16 port)
    {
        window.port = port;
        window.ui.Option2->setChecked(true);
        window.Command4_Click();
    }

    void join(quint16 port, const QString& host = "127.0.0.1")
    {
        window.port = port;
        window.ui.Option3->setChecked(true);
        window.ui.txtServer->setText(host);
        window.Command4_Click();
    }

    bool ended() const { return fakes.quits > 0; }

    FakeServices fakes;
    game::frmMain window{fakes.services()};
    WindowDriver driver{window};
};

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

    quint16 port;
    std::unique_ptr<Player> server = std::make_unique<Player>("Anna");
    std::unique_ptr<Player> client = std::make_unique<Player>("Ben");
};

} // namespace testing_support
