#pragma once

#include <QWidget>
#include <memory>

#include "game/Screens.h"
#include "game/Services.h"
#include "game/StartOptions.h"
#include "gfx/PictureSet.h"
#include "match/Referee.h"
#include "platform/SoundSwitch.h"

namespace platform {
class Announcer;
}

namespace game {

struct Controls;
class BoardView;
class ChatPanel;
class ClientArea;
class Menus;
class CutNotice;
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

// The one window of the game: a menu bar over the game's own 672 x 475 pixels.
// It builds the form and its views, binds them to the referee, which decides, and
// to those who show what it decided, and chooses which panels show. Tests drive
// it through its widgets, actions and timers (found by name), as the window
// system does, and may read the referee's state.
class MainWindow : public QWidget, private Screens {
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

    // What the command line asked for: a network game begun at once, the name given ahead.
    void begin(const StartOptions& options);

    const match::Match& match() const { return referee_.match(); }
    const match::NetworkSession& session() const { return referee_.session(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void switchSounds(bool on);
    void showKeys();
    void showAbout();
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
    void endProgram() override;
    bool ending() const override;

    platform::SoundSwitch sounds_;
    Services services_;
    const gfx::PictureSet& pictures_ = gfx::PictureSet::shared();
    std::unique_ptr<Controls> ui;
    ClientArea* client_ = nullptr;
    Menus* menus_ = nullptr;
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
    GamePresenter* presenter_ = nullptr;
    GameStarter* starter_ = nullptr;
};

} // namespace game
