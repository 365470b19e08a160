#pragma once

#include <QLabel>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "NetworkPlayers.h"
#include "RawPeer.h"
#include "game/views/StatusLine.h"
#include "net/Messages.h"
#include "platform/Surface.h"

namespace testing_support {

// Which end of the connection the window is.
enum class Role { Server, Client };

inline const char* roleName(Role role)
{
    return role == Role::Server ? "Server" : "Client";
}

// One shot and the answer that goes with it.
struct Volley {
    model::Cell cell;
    std::string answer; // the whole message, "Result:Wound"
};

// The shots that sink `ship` one cell after another, with the answers its fleet
// gives while other ships of it are still afloat.
inline std::vector<Volley> sinking(const Placement& ship)
{
    std::vector<Volley> volleys;
    for (int k = 0; k < ship.length; ++k) {
        const bool across = ship.direction == model::kHorizontal;
        const model::Cell cell{across ? ship.x + k : ship.x, across ? ship.y : ship.y + k};
        volleys.push_back({cell, k + 1 == ship.length ? "Result:Dead" : "Result:Wound"});
    }
    return volleys;
}

// The shots that sink the whole of kFleet, ship by ship in slot order; the last answer is "Kayuk".
inline std::vector<Volley> sinkingTheFleet()
{
    std::vector<Volley> volleys;
    for (const Placement& ship : kFleet)
        for (Volley& volley : sinking(ship))
            volleys.push_back(std::move(volley));
    volleys.back().answer = "Result:Kayuk";
    return volleys;
}

inline std::string shotAt(model::Cell cell)
{
    return net::shotText(cell.x, cell.y);
}

// The window of user "Anna" against a raw peer called "Rex". The steps check
// every byte the window sends on the way; call them under ASSERT_NO_FATAL_FAILURE.
struct RawMatch {
    // A client window joins the peer's port; a server window waits on a free one.
    explicit RawMatch(Role windowRole, const QString& windowUser = "Anna", net::LinkSettings wire = {})
        : role(windowRole), player(windowUser, role == Role::Server ? freePort() : peer.listen(), wire)
    {
    }

    game::MainWindow& window() { return player.window; }
    const QStringList& boxes() const { return player.fakes.dialogs.messages; }

    // The window listens and the peer knocks, or the other way round.
    void connect()
    {
        if (role == Role::Server) {
            player.serve();
            peer.connectTo(player.port);
        } else {
            player.join();
        }
        ASSERT_TRUE(peer.connected());
    }

    void exchangeStatus()
    {
        if (role == Role::Server) {
            peer.send(net::kStatusConnected);
            ASSERT_TRUE(peer.receives(net::kStatusGotit));
        } else {
            ASSERT_TRUE(peer.receives(net::kStatusConnected));
            peer.send(net::kStatusGotit);
            // The window offers framing, which a peer of the standard texts ignores.
            ASSERT_TRUE(peer.receives(net::kInfoFrames));
        }
    }

    void exchangeNames(const std::string& windowUserBytes = "User:Anna", const std::string& peerUserBytes = "User:Rex")
    {
        ASSERT_TRUE(peer.receives(windowUserBytes));
        peer.send(peerUserBytes);
        ASSERT_TRUE(eventually([this] { return !window().match().opponentName().empty(); }));
    }

    void handshake()
    {
        ASSERT_NO_FATAL_FAILURE(connect());
        ASSERT_NO_FATAL_FAILURE(exchangeStatus());
        ASSERT_NO_FATAL_FAILURE(exchangeNames());
    }

    // The window's user places kFleet and presses Start.
    void windowStarts()
    {
        player.driver.placeFleet();
        player.start();
        ASSERT_TRUE(peer.receives(net::kInfoReady));
    }

    bool windowHasTheMove()
    {
        return player.ui.opponentBoardTakesShots() &&
               player.ui.statusLine->text() == game::StatusLine::tr("It is your turn!");
    }

    bool peerHasTheMove()
    {
        return !player.ui.opponentBoardTakesShots() &&
               player.ui.statusLine->text() ==
                   game::StatusLine::tr("It is %1's turn!").arg(opponentName(window()));
    }

    // The window is ready first, so the peer's "Info:Ready" gives the peer the
    // first move (a client window says so with its tiebreak notice).
    void peerMovesFirst()
    {
        ASSERT_NO_FATAL_FAILURE(windowStarts());
        peer.send(net::kInfoReady);
        if (role == Role::Client) {
            ASSERT_TRUE(peer.receives(net::kInfoTiebreak));
        }
        ASSERT_TRUE(eventually([this] { return peerHasTheMove(); }));
    }

    // The peer is ready first; the window's Start takes the first move.
    void windowMovesFirst()
    {
        player.driver.placeFleet();
        peer.send(net::kInfoReady);
        ASSERT_TRUE(eventually([this] { return window().match().opponentsMove(); }));
        player.start();
        ASSERT_TRUE(peer.receives(net::kInfoReady));
        ASSERT_TRUE(windowHasTheMove());
    }

    // The peer fires; the window answers and takes the move.
    void peerFires(const Volley& volley)
    {
        peer.send(shotAt(volley.cell));
        ASSERT_TRUE(peer.receives(volley.answer));
        // After its last ship the window has no move: it waits for the winner's list.
        ASSERT_TRUE(eventually([this] { return windowHasTheMove() || player.ended() || window().session().lost(); }));
    }

    // The window fires; the peer sees the shot and answers it.
    void windowFires(model::Cell cell, std::string_view answer = "Result:Miss")
    {
        ASSERT_TRUE(windowHasTheMove());
        player.driver.fireAt(cell.x, cell.y);
        ASSERT_TRUE(peer.receives(shotAt(cell)));
        peer.send(answer);
        ASSERT_TRUE(eventually([this] { return !window().session().awaitingResult(); }));
    }

    Role role;
    RawPeer peer;
    Player player;
    WindowWidgets& ui = player.ui;
};

// The cells of the board in reading order, for shots whose answer does not matter.
inline model::Cell nthCell(int n)
{
    return {n % 10, n / 10};
}

} // namespace testing_support
