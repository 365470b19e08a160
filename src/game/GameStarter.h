#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "game/views/GameTypePanel.h"

namespace match {
class Referee;
}

namespace game {

class LocalGames;
class PeerConnection;
class Screens;
class StatusLine;
struct Services;

// The first panel at work: the kind of game chosen, and Begin: a game against
// the computer at once, or a network game served (and announced on the local
// network while it waits) or joined (from the games found there, or typed),
// waiting shown meanwhile, and why it could not begin said.
class GameStarter : public QObject {
    Q_OBJECT
public:
    // `playerName`: the name the player will most likely give, for the announcement.
    GameStarter(match::Referee& referee, GameTypePanel& panel, PeerConnection& connection, StatusLine& status,
                Services& services, Screens& screens, std::function<QString()> playerName, QObject* parent);

    // A network game begun from the command line: served, or joined to `host`.
    void serve();
    void join(const QString& host);

private:
    void onChosen(GameTypePanel::Choice choice);
    void onBegin();
    void onFailed(const QString& reason);
    void onConnected();

    match::Referee& referee_;
    GameTypePanel& panel_;
    PeerConnection& connection_;
    StatusLine& status_;
    Services& services_;
    Screens& screens_;
    std::function<QString()> playerName_;
    LocalGames* localGames_;
    // The port of the server being joined.
    quint16 joiningPort_ = 0;
};

} // namespace game
