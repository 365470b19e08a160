#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ai/ComputerAim.h"
#include "game/Controls.h"
#include "game/Services.h"
#include "gfx/FireSpots.h"
#include "gfx/PictureSet.h"
#include "gfx/ShotAnimations.h"
#include "gfx/Sprite.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "net/Link.h"

namespace game {

// The one window of the game. It owns every control, the boards and fleets, and
// the state the stages share; its handlers are what the controls' events call.
// Handlers are public so that tests can act as the window system does.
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

    // Start-up
    void layOutStart();

    // Game type
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command4_Click();

    // Placement
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void field1_MouseMove(double x, double y);
    void field1_MouseDown(Qt::MouseButton button, double x, double y);
    void Command5_Click();

    // Play
    void changeTurn();
    void field2_MouseDown(double x, double y);
    void field2_MouseMove();
    void hitAnim_Timer();
    void missAnim_Timer();
    void turnTaggle_Timer();
    void computerShoots();

    // Network play
    void Winsock_ConnectionRequest(qintptr requestID);
    void Winsock_Connect();
    void Winsock_DataArrival();
    // Takes bytes from the peer and handles every message that is complete, in order.
    void receive(std::string_view bytes);
    void Winsock_Close();
    void parse(const std::string& info);
    QString defaultPlayerName() const;

    // Chat
    void txtReply_KeyPress(int keyAscii);
    void txtReceive_Change();
    void txtReceive_GotFocus();

    // Ambient animations and waiting dots
    void fireAnim_Timer();
    void radarAnim_Timer();
    void timer1_Timer();

    // Board model procedures
    bool checkValidity(int x, int y, int dir, int mark) const;
    void setComputerShips();
    bool allSet() const;
    bool isOver() const;
    bool computerFleetSunk() const;

    // Board drawing
    void drawField();
    void drawWater();
    void drawShips();
    void revealComputerShips();
    void drawShip(const model::shipClass& ship);
    void drawOnOpponentBoard(const model::shipClass& ship);
    gfx::Sprite sectionUnder(int x, int y) const;

    // Ends the program: nothing of the game runs after this.
    void endProgram();
    bool ending() const;

    // Controls and shared state.
    Controls ui{};
    const gfx::PictureSet& pictures = gfx::PictureSet::shared();

    model::Grid playerGrid, computerGrid, shotGrid;
    model::Fleet playerShips, computerShips;
    ai::ComputerAim computerAim; // its aimGrid, nextShotX and nextShotY
    gfx::FireSpots fireSpots;
    gfx::RadarSweep radarSweep;

    std::int16_t gameType = 0; // 1 single player, 2 network game
    QString opponentName;
    bool playerTurn = false;
    bool opponentTurn = false;
    QString statusMessage;
    std::int16_t shotX = 0, shotY = 0; // the cell of the user's last shot
    gfx::ShotAnimations shotAnimations;

    // The placement outline over ownBoard, in ownBoard's pixels. Its shape tells the
    // orientation: horizontal when it is at least as wide as it is high.
    double outlineLeft = 0, outlineTop = 0, outlineWidth = 120, outlineHeight = 30;

    // The game's port; tests use a free one.
    quint16 port = 1234;

    // Network game bookkeeping that keeps an untrusted peer in step: this side
    // has given its name, play has begun, this side waits for the answer to its
    // shot, whether any shot has been fired by either side (the first-move
    // tiebreak is void after one), and this side has answered its own defeat
    // (only then may the winner's ships be shown).
    bool introduced = false;
    bool inPlay = false;
    bool awaitingResult = false;
    bool anyShotFired = false;
    bool lost = false;
    bool isServer = false;

    // Where layOutStart put the game-type panel and the waiting label, in pixels
    // before rounding.
    double gameTypePanelLeft = 0, gameTypePanelTop = 0, waitingStatusLeft = 0, waitingStatusTop = 0;

    // The log keeps the newest lines only, so a chatty peer cannot fill memory.
    static constexpr int kChatLogLines = 2000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectEvents();
    void startTimers();
    void chooseShip(int length);
    bool placeShip(int slot, int length, double x, double y);
    void removeShip(double y);
    void applyBoxGeometry();
    void setCounter(QLabel* counter, int value);
    void selectNextChoice();
    QLabel* counterFor(int length) const;
    class QRadioButton* choiceFor(int length) const;
    void shootAtOpponent();
    void sendBytes(std::string_view message);
    void handleIncoming();
    void dispatch(const std::string& message);
    net::Expected expectedNow() const;
    net::Link::Clock now() const;
    net::Link newLink();
    void watchPeer();
    void checkOnPeer();
    QString askName();
    void introduceOurselves();
    void handleUser(std::string_view body);
    void handleShot(std::string_view body);
    void handleResult(std::string_view body);
    void handleInfo(std::string_view body);
    void handleMessage(std::string_view body);
    void handleRemain(std::string_view body);
    void defeat();
    void appendToLog(const QString& line);
    void startBurning(int x, int y);
    void play(const char* waveFile);
    void explosionEnded(const gfx::ShotAnimation& explosion);
    void message(const QString& text);
    void showWaiting(QLabel* label);
    void stopWaiting();
    void connectionFailed(const QString& reason);

    Services services_;
    net::Link link_;
    // Free text from a peer that does not frame goes out when the wire has been quiet.
    QTimer deliveryTimer_;
    // Heartbeats out, and silence in, once the connection is made.
    QTimer peerWatch_;
    bool handlingIncoming_ = false;
    bool peerLeft_ = false;
};

} // namespace game
