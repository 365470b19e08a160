#pragma once

#include <QObject>
#include <QString>

#include "game/views/GameTypePanel.h"

namespace match {
class Referee;
}

namespace game {

class PeerConnection;
class Screens;
class StatusLine;
struct Services;

// The first panel at work: the kind of game chosen, and Begin: a game against
// the computer at once, or a network game served or joined, waiting shown
// meanwhile, and why it could not begin said.
class GameStarter : public QObject {
    Q_OBJECT
public:
    GameStarter(match::Referee& referee, GameTypePanel& panel, PeerConnection& connection, StatusLine& status,
                Services& services, Screens& screens, QObject* parent);

    // A network game begun from the command line: served, or joined to `host`.
    void serve();
    void join(const QString& host);

private:
    void onChosen(GameTypePanel::Choice choice);
    void onBegin();
    void onFailed(const QString& reason);

    match::Referee& referee_;
    GameTypePanel& panel_;
    PeerConnection& connection_;
    StatusLine& status_;
    Services& services_;
    Screens& screens_;
};

} // namespace game
