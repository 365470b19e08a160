#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "game/GameTypePanel.h"
#include "game/Services.h"
#include "gfx/PictureSet.h"
#include "gfx/ShotAnimations.h"
#include "gfx/Sprite.h"
#include "match/Match.h"
#include "match/NetworkSession.h"

namespace platform {
class Announcer;
}

namespace game {

struct Controls;
class BoardView;
class PlacementOutline;
class PeerConnection;
class StatusLine;
class ChatPanel;
class RadarView;
class ShipChooser;
class ScoreBoard;
class CutNotice;

// The one window of the game, as the match core's view: it forwards clicks and the
// peer's bytes to the core, and shows, animates and sounds what the core decides.
// Tests drive it through its widgets and timers (found by name), as the window
// system does, and may read the core's state.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    static constexpr int kClientWidth = 672;
    static constexpr int kClientHeight = 475;
    // The frame a fixed-border window gets around its client area, in pixels.
    // The start-up layout centres on the outer window with these metrics, so it
    // comes out the same whatever the window manager draws.
    static constexpr int kFrameSide = 4;
    static constexpr int kFrameTop = 27;

    const match::Match& match() const { return *match_; }
    const match::NetworkSession& session() const { return session_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction
    void buildControls();
    void connectEvents();
    void layOutStart();

    // Game type
    void onGameTypeChosen(GameTypePanel::Choice choice);
    void onBeginClicked();
    void connectionFailed(const QString& reason);

    // Placement
    void onOwnBoardPressed(Qt::MouseButton button, QPointF at);
    bool placeShip(int length, QPointF at);
    void removeShipAt(model::Cell cell);
    void placeWithKeys(model::Cell cell);
    void showShipsLeft(int length);
    void onStartClicked();

    // Play
    void passTurn();
    void showTurn();
    void openFire(bool open);
    void focusOwnBoardForPlacement();
    void fireAt(double x, double y);
    void sayFiredAtAlready(model::Cell cell);
    void showGunSight();
    void explosionEnded(const gfx::ShotAnimation& explosion);
    void splashEnded();
    void computerShoots();
    void startBurning(model::Cell cell);

    // Board drawing
    void drawField();
    void drawWater();
    void drawShips();
    void revealComputerShips();
    gfx::Sprite sectionUnder(int x, int y) const;

    // Network play
    void onConnected();
    void showReaction(const match::Reaction& reaction);
    void onPeerLeft();
    void onConnectionCut();
    void onConnectionResumed();
    void introduceOurselves();
    QString askName();
    QString defaultPlayerName() const;
    void showPeerJoined(const QString& name);
    void showOpponentsShot(const match::reaction::OpponentFired& shot);
    void showAnswer(const match::reaction::ShotAnswered& answer);
    void showOpponentReady();
    void showPlayBegins();
    void defeat(const std::vector<model::Ship>& survivors = {});

    // The end of a game, and the next
    void endOfGame(bool won);
    void newGame();
    void showPlacement();

    // Keyboard and screen reader
    void connectKeys();
    QString describeOwnCell(model::Cell cell) const;
    QString describeTargetCell(model::Cell cell) const;
    void showAnswerToScreenReader(model::Cell cell);
    void sayShotAtUser(model::Cell cell, model::ShotOutcome outcome);


    // Side effects
    void play(const char* waveFile);
    void message(const QString& text);
    QString opponentName() const;
    // Ends the program: nothing of the game runs after this.
    void endProgram();
    bool ending() const;

    Services services_;
    const gfx::PictureSet& pictures_ = gfx::PictureSet::shared();
    std::unique_ptr<Controls> ui;
    // The game in progress; each game has a match of its own.
    std::unique_ptr<match::Match> match_;
    match::NetworkSession session_;

    PeerConnection* connection_ = nullptr;
    StatusLine* status_ = nullptr;
    ChatPanel* chat_ = nullptr;
    RadarView* radar_ = nullptr;
    ShipChooser* chooser_ = nullptr;
    ScoreBoard* score_ = nullptr;
    CutNotice* cutNotice_ = nullptr;
    // The connection is cut: nothing may be fired until it is back.
    bool connectionCut_ = false;
    GameTypePanel* gameType_ = nullptr;
    platform::Announcer* announcer_ = nullptr;
    BoardView* ownBoard_ = nullptr;
    BoardView* opponentBoard_ = nullptr;
    // What the window knows of the game in progress, made afresh for each game.
    struct GameStage {
        bool placementFocused = false; // the own board took the focus when it first showed
        bool placementOver = false;
        // The opponent's board takes a shot: the user has the move and no shot of
        // theirs is on its way. The board keeps the focus either way.
        bool fireOpen = false;
        bool ended = false; // by its rules, and counted in the score
    };
    GameStage stage_;

    std::unique_ptr<PlacementOutline> outline_;
};

} // namespace game
