#pragma once

#include <QObject>
#include <QString>

#include "game/EndOfGame.h"
#include "game/EventQueue.h"
#include "match/Event.h"

namespace gfx {
class PictureSet;
struct ShotAnimation;
} // namespace gfx

namespace match {
class Referee;
}

namespace platform {
class Announcer;
class Surface;
} // namespace platform

namespace game {

class BoardView;
class ChatPanel;
class CutNotice;
class Screens;
class StatusLine;
struct Services;

// Shows what the referee decided, the same way in both kinds of game: each event
// as pictures, animations, sounds, boxes and what a screen reader hears. Hands
// the user's shots and the end of their landing to the referee, and shows what
// it answers.
class GamePresenter : public QObject {
    Q_OBJECT
public:
    struct Views {
        BoardView& own;
        BoardView& opponent;
        StatusLine& status;
        ChatPanel& chat;
        CutNotice& cutNotice;
        ScoreBoard& score;
        platform::Announcer& announcer;
    };

    GamePresenter(match::Referee& referee, Views views, const GameLedger& ledger, Services& services,
                  const gfx::PictureSet& pictures, Screens& screens, QObject* parent);

    // In order, after those still waiting behind a box; none once the game has ended.
    void show(const match::Events& events);
    // The game has ended: what waits is not shown, the box open goes.
    void drop();

    // The user fires at a cell of the opponent's board, by mouse or keys.
    void fireAt(model::Cell cell);
    // The name the prompt would ask for, given ahead (on the command line).
    void giveNameAhead(const QString& name) { nameAhead_ = name; }
    // The name the player will most likely give: the one given ahead, else the prompt's suggestion.
    QString likelyName() const { return nameAhead_.isEmpty() ? suggestedName() : nameAhead_; }
    // The connection broke, came back, or the peer left for good.
    void showCut();
    void showResumed();
    void showPeerLeft();

private:
    void show(const match::Event& event);
    void showShotAnswered(const match::event::ShotAnswered& answer);
    void showOpponentFired(const match::event::OpponentFired& shot);
    void showLost(const match::event::Lost& lost);
    void showNameWanted();
    void askName();
    void introduce(const QString& name);
    void showPeerJoined(const QString& name);
    void shotLanded(bool sinks);
    // The opponent's board takes a shot, or lets the mouse through to its panel
    // as a disabled control would (no click, no gun sight). It keeps the focus
    // either way, so that a keyboard player stays where the play is.
    void openFire(bool open);
    void startBurning(model::Cell cell);
    void sayCellsChanged(model::Cell cell);
    void sayShotAtUser(const match::event::OpponentFired& shot);
    QString suggestedName() const;
    void play(const char* waveFile);
    QString opponentName() const;

    match::Referee& referee_;
    Views views_;
    Services& services_;
    const gfx::PictureSet& pictures_;
    Screens& screens_;
    EventQueue queue_;
    EndOfGame end_;
    QString nameAhead_;
};

} // namespace game
