#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "game/Screens.h"
#include "game/Services.h"
#include "gfx/PictureSet.h"
#include "match/Referee.h"
#include "platform/Lifetime.h"

namespace platform {
class Announcer;
class Socket;
} // namespace platform

namespace game {

struct Controls;
class BoardView;
class ChatPanel;

class CutNotice;
class GameLedger;
class GamePresenter;
class GameStarter;
class GameTypePanel;
class PeerConnection;
class PlacementController;
class PlacementOutline;
class RadarView;
class ScoreBoard;
class ShipChooser;
class StatusLine;

// One game, from the game-type panel to its end, on the window's 672 x 475
// pixels under the menu bar: it builds the form and its views, binds them to the
// referee, which decides, and to those who show what it decided, and chooses
// which panels show. Ending it ends the program, unless the window makes a new
// one in its place. It has a lifetime of its own: nothing of it runs after its end.
class GameArea : public QWidget, private Screens {
    Q_OBJECT
public:
    // `ended` runs when the game has ended: the window then ends the program,
    // unless it puts a new game in this one's place.
    GameArea(Services services, std::function<void()> ended, QWidget* parent);
    ~GameArea() override;

    static constexpr int kClientWidth = 672;
    static constexpr int kClientHeight = 475;
    // The frame a fixed-border window gets around its client area, in pixels.
    // The start-up layout centres on the outer window with these metrics, so it
    // comes out the same whatever the window manager draws.
    static constexpr int kFrameSide = 4;
    static constexpr int kFrameTop = 27;

    // The name the prompt would ask for, given ahead; a network game begun at
    // once, served or joined, as if from the game-type panel.
    void giveNameAhead(const QString& name);
    void serve();
    void join(const QString& host);
    // The computer's level from the next game against it on.
    void chooseComputerLevel(ai::Level level) { referee_.chooseComputerLevel(level); }
    // A game has begun: the game-type panel is gone.
    bool begun() const;
    // The focus on the game-type panel's choice: a new game in a window already open.
    void focusGameType();
    // Ends this game: a goodbye to the peer, nothing moves any more.
    void endGame() override;

    const match::Match& match() const { return referee_.match(); }
    const match::NetworkSession& session() const { return referee_.session(); }

signals:
    // A game went into the record of games.
    void gameCounted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void connectEvents();
    void layOutStart();
    void startPlay();
    void drawShips();

    // Screens
    void showPlacementControls() override;
    void showPlacementBoard() override;
    void showPlacementScreen() override;
    void leaveGameType() override;
    void showNewGame() override;
    bool ending() const;

    platform::Lifetime lifetime_;
    Services services_;
    const gfx::PictureSet& pictures_ = gfx::PictureSet::shared();
    std::unique_ptr<Controls> ui;
    // Before the referee: its session writes to it.
    platform::Socket* const socket_;
    match::Referee referee_;

    PeerConnection* connection_ = nullptr;
    platform::Announcer* announcer_ = nullptr;
    BoardView* ownBoard_ = nullptr;
    BoardView* opponentBoard_ = nullptr;
    StatusLine* status_ = nullptr;
    ChatPanel* chat_ = nullptr;
    RadarView* radar_ = nullptr;
    ShipChooser* chooser_ = nullptr;
    ScoreBoard* score_ = nullptr;
    CutNotice* cutNotice_ = nullptr;
    GameTypePanel* gameType_ = nullptr;
    std::unique_ptr<PlacementOutline> outline_;
    PlacementController* placement_ = nullptr;
    GameLedger* ledger_ = nullptr;
    GamePresenter* presenter_ = nullptr;
    GameStarter* starter_ = nullptr;
};

} // namespace game
