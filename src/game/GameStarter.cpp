/*
 * Starts a game of the kind chosen on the game-type panel: against the computer, as server or as
 * client. A choice sets the referee's mode and starts or stops the search for local games; Begin
 * then acts on it, and serve and join go through the same two steps. Against the computer,
 * placement follows at once, while a client gets there when the connection is made. A failed
 * connection ends the waiting, so that Begin can be tried again.
 */
#include "game/GameStarter.h"

#include "game/LocalGames.h"
#include "game/PeerConnection.h"
#include "game/RememberedChoices.h"
#include "game/Screens.h"
#include "game/Services.h"
#include "game/views/StatusLine.h"
#include "match/Referee.h"
#include "platform/Dialogs.h"

namespace game {

GameStarter::GameStarter(match::Referee& referee, GameTypePanel& panel, PeerConnection& connection,
                         StatusLine& status, Services& services, Screens& screens,
                         std::function<QString()> playerName, QObject* parent)
    : QObject(parent), referee_(referee), panel_(panel), connection_(connection), status_(status),
      services_(services), screens_(screens), playerName_(std::move(playerName)),
      localGames_(new LocalGames(services_.discovery, panel_.foundGames(), this))
{
    connect(&panel_, &GameTypePanel::chosen, this, &GameStarter::onChosen);
    connect(&panel_, &GameTypePanel::beginPressed, this, &GameStarter::onBegin);
    connect(&connection_, &PeerConnection::failed, this, &GameStarter::onFailed);
    connect(&connection_, &PeerConnection::connected, this, &GameStarter::onConnected);
    // The one client is in: nobody else may come.
    connect(&connection_, &PeerConnection::clientCame, localGames_, &LocalGames::withdraw);
    connect(localGames_, &LocalGames::announced, this, [this](const QString& name) {
        status_.wait(StatusLine::Where::BelowGameType,
                     " " + tr("Waiting for client computer, announced as \"%1\"").arg(name));
    });
}

void GameStarter::onChosen(GameTypePanel::Choice choice)
{
    // The server joined last time, or else this computer's own address.
    if (choice == GameTypePanel::Choice::Client) {
        const QString last = services_.remembered ? services_.remembered->serverAddress() : QString();
        panel_.offerAddress(last.isEmpty() ? connection_.localIP() : last);
        localGames_->search();
    } else {
        // Only a client looks for games, so any other choice ends a search begun earlier.
        localGames_->stopSearching();
    }
    // Server and client are the same mode to the referee; which side to take is settled in
    // onBegin.
    referee_.chooseMode(choice == GameTypePanel::Choice::SinglePlayer ? match::Mode::SinglePlayer
                                                                        : match::Mode::Network);
}

void GameStarter::serve()
{
    panel_.choose(GameTypePanel::Choice::Server);
    onBegin();
}

void GameStarter::join(const QString& host)
{
    panel_.choose(GameTypePanel::Choice::Client);
    // Offered after the choice, because onChosen offers a client an address of its own and the
    // host given here must have the last word.
    panel_.offerAddress(host);
    onBegin();
}

void GameStarter::onBegin()
{
    const quint16 port = services_.port;
    // Remembered before the start is tried, so the choice is kept even when the start fails.
    if (services_.remembered)
        services_.remembered->rememberGameType(panel_.choice());
    // Whatever waited before, a game announced with it, is given up.
    localGames_->withdraw();
    switch (panel_.choice()) {
    case GameTypePanel::Choice::SinglePlayer:
        // Drops a server still waiting or a connection still being tried, so that no peer turns up
        // in a game against the computer.
        connection_.close();
        referee_.startAgainstComputer();
        screens_.showPlacementScreen();
        return;
    case GameTypePanel::Choice::Server:
        // Without the port there is nothing to join, so the game is announced only after listening
        // has succeeded.
        if (!connection_.listen(port)) {
            status_.stopWaiting();
            services_.dialogs->tell(
                tr("Cannot wait for a client on port %1: %2\r\nIs another game already running on this computer?")
                    .arg(QString::number(port), connection_.errorString()));
            return;
        }
        // Set before announcing, so that the line with the announced name replaces this one and
        // not the other way round.
        status_.wait(StatusLine::Where::BelowGameType, " " + tr("Waiting for client computer"));
        localGames_->announce(tr("%1's game").arg(playerName_()), port);
        return;
    case GameTypePanel::Choice::Client:
        connection_.close();
        if (panel_.serverAddress().isEmpty()) {
            services_.dialogs->tell(tr("Please indicate the server's IP or Host Name"));
            return;
        }
        // Comes after the empty check, so an empty address never replaces the one remembered.
        if (services_.remembered)
            services_.remembered->rememberServerAddress(panel_.serverAddress());
        // A found game may bring its own port; without one, the configured port is used.
        joiningPort_ = panel_.chosenGamePort().value_or(port);
        connection_.connectTo(panel_.serverAddress(), joiningPort_);
        status_.wait(StatusLine::Where::BelowGameType, " " + tr("Waiting for reply from the server"));
        return;
    }
}

void GameStarter::onFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    status_.stopWaiting();
    // Names the port really tried, which may be that of a found game, and so was kept when
    // connecting.
    services_.dialogs->tell(
        tr("Cannot connect to %1 on port %2: %3").arg(panel_.serverAddress(), QString::number(joiningPort_), reason));
}

void GameStarter::onConnected()
{
    // Joined: nothing else is looked for.
    localGames_->stopSearching();
    screens_.showPlacementScreen();
}

} // namespace game
