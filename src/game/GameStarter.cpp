#include "game/GameStarter.h"

#include "game/PeerConnection.h"
#include "game/RememberedChoices.h"
#include "game/Screens.h"
#include "game/Services.h"
#include "game/views/StatusLine.h"
#include "match/Referee.h"
#include "platform/Dialogs.h"

namespace game {

GameStarter::GameStarter(match::Referee& referee, GameTypePanel& panel, PeerConnection& connection,
                         StatusLine& status, Services& services, Screens& screens, QObject* parent)
    : QObject(parent), referee_(referee), panel_(panel), connection_(connection), status_(status),
      services_(services), screens_(screens)
{
    connect(&panel_, &GameTypePanel::chosen, this, &GameStarter::onChosen);
    connect(&panel_, &GameTypePanel::beginPressed, this, &GameStarter::onBegin);
    connect(&connection_, &PeerConnection::failed, this, &GameStarter::onFailed);
    connect(&connection_, &PeerConnection::connected, this, [this] { screens_.showPlacementScreen(); });
}

void GameStarter::onChosen(GameTypePanel::Choice choice)
{
    // The server joined last time, or else this computer's own address.
    if (choice == GameTypePanel::Choice::Client) {
        const QString last = services_.remembered ? services_.remembered->serverAddress() : QString();
        panel_.offerAddress(last.isEmpty() ? connection_.localIP() : last);
    }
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
    panel_.offerAddress(host);
    onBegin();
}

void GameStarter::onBegin()
{
    const quint16 port = services_.port;
    if (services_.remembered)
        services_.remembered->rememberGameType(panel_.choice());
    switch (panel_.choice()) {
    case GameTypePanel::Choice::SinglePlayer:
        connection_.close();
        referee_.startAgainstComputer(ai::Level::Normal);
        screens_.showPlacementScreen();
        return;
    case GameTypePanel::Choice::Server:
        if (!connection_.listen(port)) {
            status_.stopWaiting();
            services_.dialogs->tell(
                tr("Cannot wait for a client on port %1: %2\r\nIs another game already running on this computer?")
                    .arg(QString::number(port), connection_.errorString()));
            return;
        }
        status_.wait(StatusLine::Where::BelowGameType, " " + tr("Waiting for client computer"));
        return;
    case GameTypePanel::Choice::Client:
        connection_.close();
        if (panel_.serverAddress().isEmpty()) {
            services_.dialogs->tell(tr("Please indicate the server's IP or Host Name"));
            return;
        }
        if (services_.remembered)
            services_.remembered->rememberServerAddress(panel_.serverAddress());
        connection_.connectTo(panel_.serverAddress(), port);
        status_.wait(StatusLine::Where::BelowGameType, " " + tr("Waiting for reply from the server"));
        return;
    }
}

void GameStarter::onFailed(const QString& reason)
{
    // Nothing is pending any more: say why, and let the user press Begin again.
    status_.stopWaiting();
    services_.dialogs->tell(
        tr("Cannot connect to %1 on port %2: %3").arg(panel_.serverAddress(), QString::number(services_.port), reason));
}

} // namespace game
