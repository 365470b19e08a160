#include "game/MainWindow.h"

#include "game/BoardAccessible.h"
#include "game/BoardKeys.h"
#include "game/BoardView.h"
#include "game/CellDescriptions.h"
#include "game/ChatPanel.h"
#include "game/ClientArea.h"
#include "game/Menus.h"
#include "game/Controls.h"
#include "game/CutNotice.h"
#include "game/GamePresenter.h"
#include "game/GameStarter.h"
#include "game/GameTypePanel.h"
#include "game/KeyboardCue.h"
#include "game/PeerConnection.h"
#include "game/PlacementController.h"
#include "game/PlacementOutline.h"
#include "game/RememberedChoices.h"
#include "game/RadarView.h"
#include "game/ScoreBoard.h"
#include "game/ShipChooser.h"
#include "game/StatusLine.h"
#include "gfx/BoardGeometry.h"
#include "platform/Announcer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

// The window's services, with sounds that the menu switches on and off.
Services withSounds(const Services& services, platform::SoundPlayer& sounds)
{
    return {services.dialogs, sounds,          services.random, services.lifetime, services.userName,
            services.wire,    services.clock,  services.port,   services.remembered};
}

void installFontSubstitutes()
{
    // Faces the layout was drawn with, mapped to metric-compatible ones found on Linux.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sounds_(services.sound, !services.remembered || services.remembered->soundsOn()),
      services_(withSounds(services, sounds_)),
      ui(std::make_unique<Controls>()),
      client_(new ClientArea(pictures_.background, this)),
      referee_(services_.random, services_.wire,
               [this](std::string bytes, net::Pacing pacing) { connection_->send(bytes, pacing); })
{
    setWindowTitle("Brovanti - Harrowtide");
    setWindowIcon(QPixmap::fromImage(pictures_.icon));
    // The menu bar goes above the game's pixels: the window grows by its height.
    client_->setFixedSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
    buildMenus();
    layout->setMenuBar(&menus_->bar());
    layout->activate();
    // Before the form: setting a board's accessible name already asks Qt for its interface.
    static const bool boardsAccessible = (BoardAccessible::install(), true);
    (void)boardsAccessible;
    buildControls();
    connectEvents();
    layOutStart();
    // The ship choice selected by design starts with its preview and outline, as
    // if it had been clicked.
    chooser_->showSelected();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    installFontSubstitutes();
    // The layout's faces are 11 and 13 pixels (8.25 and 9.75 points at 96 dpi), and
    // a form holds whole points only. So the window carries the 11-pixel dialog face,
    // set before the form: every control inherits it, the form says which are bold,
    // and a text control lays out its text once, in this face, as it is made. Only
    // the status line has a style sheet in the form, for its 13 pixels: on every
    // control, style sheets would draw the text boxes differently and slow the start.
    // Message boxes are windows and keep their own font.
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPixelSize(11);
    client_->setFont(dialogFont);
    ui->setupUi(client_);

    // Some controls show the system's colours, which a form cannot name: text in
    // its window text colour (as when the window is active, whether or not it is),
    // and the address box filled, frame and all, with its text-box colour.
    const QPalette& system = QApplication::palette();
    auto setColour = [](QWidget* control, std::initializer_list<QPalette::ColorRole> roles, QColor colour) {
        QPalette palette = control->palette();
        for (QPalette::ColorRole role : roles)
            palette.setColor(role, colour);
        control->setPalette(palette);
    };
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->singlePlayerChoice, ui->serverChoice, ui->clientChoice, ui->serverAddress, ui->gameTypeOutline, ui->chatInput,
             ui->battleshipChoice, ui->cruiserChoice, ui->submarineChoice, ui->destroyerChoice, ui->clearChoice,
             ui->shipChooserOutline})
        setColour(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, system.color(QPalette::WindowText));
    setColour(ui->serverAddress, {QPalette::Window, QPalette::Base, QPalette::Button}, system.color(QPalette::Base));
    ui->serverAddress->setAutoFillBackground(true);

    // The pictures the controls hold.
    ui->bigShip->setPixmap(QPixmap::fromImage(pictures_.bigShip));

    connection_ = new PeerConnection(referee_.session(), services_.lifetime, services_.clock, this);
    outline_ = std::make_unique<PlacementOutline>(*ui->placementOutline);
    announcer_ = new platform::Announcer(this);
    auto* cue = new KeyboardCue(*this, {ui->ownBoard, ui->opponentBoard});
    ownBoard_ = new BoardView(*ui->ownBoard, BoardView::Animations::BurningCells,
                              [this](model::Cell cell) { return describe(referee_.match().ownCell(cell)); }, *cue,
                              *announcer_, pictures_, services_.lifetime, this);
    opponentBoard_ = new BoardView(*ui->opponentBoard, BoardView::Animations::LandingShots,
                                   [this](model::Cell cell) { return describe(referee_.match().targetCell(cell)); },
                                   *cue, *announcer_, pictures_, services_.lifetime, this);
    status_ = new StatusLine(*ui->statusLine, *ui->waitingStatus, *announcer_, services_.lifetime, this);
    gameType_ = new GameTypePanel(*ui, pictures_, services_.lifetime, this);
    chooser_ = new ShipChooser(*ui, pictures_, services_.lifetime, this);
    radar_ = new RadarView(*ui->radar, pictures_, services_.lifetime, this);
    score_ = new ScoreBoard(*ui->scoreLabel, this);
    cutNotice_ = new CutNotice(*ui->connectionLostLine, *ui->giveUpButton, *this, *announcer_, this);
    chat_ = new ChatPanel(*ui->chatInput, *ui->chatInputTitle, *ui->chatLog, *ui->chatLogTitle, *ui->radar, *announcer_,
                          this);
    Screens& screens = *this;
    placement_ = new PlacementController(referee_, *ownBoard_, *chooser_, *outline_, *ui->startButton, services_,
                                         pictures_, this);
    presenter_ = new GamePresenter(referee_, {*ownBoard_, *opponentBoard_, *status_, *chat_, *cutNotice_, *score_, *announcer_},
                                   services_, pictures_, screens, this);
    starter_ = new GameStarter(referee_, *gameType_, *connection_, *status_, services_, screens, this);
}

void MainWindow::connectEvents()
{
    connect(ui->startButton, &QPushButton::clicked, this, [this] { startPlay(); });
    connect(ui->opponentBoard, &platform::Surface::mouseMoved, this, [this](QPointF) {
        if (ui->opponentBoard->cursor().shape() != Qt::BitmapCursor)
            ui->opponentBoard->setCursor(QCursor(QPixmap::fromImage(pictures_.gunSight),
                                                pictures_.gunSight.width() / 2, pictures_.gunSight.height() / 2));
    });
    connect(ui->opponentBoard, &platform::Surface::mousePressed, this, [this](Qt::MouseButton, QPointF at) {
        presenter_->fireAt({int(at.x()) / gfx::kCellPixels, int(at.y()) / gfx::kCellPixels});
    });
    connect(&opponentBoard_->keys(), &BoardKeys::activated, this, [this](model::Cell cell) {
        if (!ending())
            presenter_->fireAt(cell);
    });
    // A click moves the keyboard's cursor too, so that keys go on from where the
    // mouse was; the placement outline keeps following the mouse.
    for (BoardView* board : {ownBoard_, opponentBoard_}) {
        connect(&board->surface(), &platform::Surface::mousePressed, &board->keys(),
                [keys = &board->keys()](Qt::MouseButton, QPointF at) {
                    keys->placeCursor({int(at.x()) / gfx::kCellPixels, int(at.y()) / gfx::kCellPixels});
                });
    }
    connect(connection_, &PeerConnection::reacted, this,
            [this](const match::Reaction& reaction) { presenter_->show(referee_.react(reaction)); });
    connect(connection_, &PeerConnection::peerLeft, presenter_, &GamePresenter::showPeerLeft);
    connect(connection_, &PeerConnection::cut, presenter_, &GamePresenter::showCut);
    connect(connection_, &PeerConnection::cutTimeLeft, cutNotice_, &CutNotice::showTimeLeft);
    connect(connection_, &PeerConnection::resumed, presenter_, &GamePresenter::showResumed);
    connect(cutNotice_, &CutNotice::gaveUp, this, [this] { endProgram(); });
    connect(chat_, &ChatPanel::lineTyped, this, [this](const QString& line) { referee_.chat(line.toStdU32String()); });
}

void MainWindow::layOutStart()
{
    // The panel is centred across the outer window, a little above its middle, and
    // the waiting label sits just below it, a little to its left.
    const double outerWidth = kClientWidth + 2 * kFrameSide;
    const double outerHeight = kClientHeight + kFrameTop + kFrameSide;
    const QSize panel = ui->gameTypePanel->size();
    const double gameTypePanelLeft = outerWidth / 2 - panel.width() / 2.0;
    const double gameTypePanelTop = outerHeight / 2 - panel.height() / 2.0 - 200.0 / 3;
    const double waitingStatusLeft = gameTypePanelLeft - 14.0 / 3;
    const double waitingStatusTop = gameTypePanelTop + panel.height() + 20;
    auto pixel = [](double at) { return static_cast<int>(std::lround(at)); };
    ui->gameTypePanel->move(pixel(gameTypePanelLeft), pixel(gameTypePanelTop));
    ui->waitingStatus->move(pixel(waitingStatusLeft), pixel(waitingStatusTop));

    gameType_->choose(services_.remembered ? services_.remembered->gameType() : GameTypePanel::Choice::SinglePlayer);
}

void MainWindow::buildMenus()
{
    menus_ = new Menus(*this, sounds_.on());
    connect(menus_, &Menus::soundsSwitched, this, &MainWindow::switchSounds);
    connect(menus_, &Menus::quitChosen, this, &QWidget::close);
    connect(menus_, &Menus::keysChosen, this, &MainWindow::showKeys);
    connect(menus_, &Menus::aboutChosen, this, &MainWindow::showAbout);
}

void MainWindow::switchSounds(bool on)
{
    sounds_.setOn(on);
    if (services_.remembered)
        services_.remembered->rememberSoundsOn(on);
    announcer_->say(on ? "Sounds on" : "Sounds off");
}

void MainWindow::showKeys()
{
    services_.dialogs.message(
        "Tab, Shift+Tab: the next or previous control\r\n"
        "Arrow keys: the next choice of a group; on a board, the cursor cell\r\n"
        "Space: presses a button\r\n"
        "Enter or Space on your board: places the chosen ship with its head on the cursor\r\n"
        "R on your board: turns the ship\r\n"
        "Delete on your board: removes the ship under the cursor\r\n"
        "Enter or Space on the opponent's board: fires at the cursor cell\r\n"
        "Escape: gives up waiting for a lost connection\r\n"
        "Alt or F10: the menu; Ctrl+Q: quit");
}

void MainWindow::showAbout()
{
    services_.dialogs.message("Harrowtide " + QGuiApplication::applicationVersion() +
                              "\r\nA naval battle game for one player against the computer, or two over the network.");
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    endProgram();
    event->accept();
}

void MainWindow::endProgram()
{
    if (ending())
        return;
    services_.lifetime.endProgram(); // first, so that nothing below starts game logic again
    ownBoard_->stop();
    opponentBoard_->stop();
    status_->stop();
    radar_->stop();
    connection_->shutDown();
}

bool MainWindow::ending() const
{
    return services_.lifetime.ending();
}

void MainWindow::begin(const StartOptions& options)
{
    presenter_->giveNameAhead(options.name);
    if (options.begin == StartOptions::Begin::Serving)
        starter_->serve();
    else if (options.begin == StartOptions::Begin::Joining)
        starter_->join(options.host);
}

void MainWindow::startPlay()
{
    // The play panels; in a game against the computer the picture of a ship
    // takes the chat's place.
    radar_->startSweeping();
    chat_->showForPlay(referee_.mode() == match::Mode::Network);
    if (referee_.mode() == match::Mode::SinglePlayer)
        ui->bigShip->show();
    ui->shipChooser->hide();
    ui->opponentBoardPanel->show();
    placement_->finish();
    ownBoard_->fill(pictures_.water);
    opponentBoard_->fill(pictures_.tile);
    ui->ownBoard->refresh();
    // Play is on the opponent's board, where the focus stays from now on.
    ui->opponentBoard->setFocus();
    const match::Events events = referee_.start();
    drawShips();
    ui->startButton->hide();
    presenter_->show(events);
}

void MainWindow::drawShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = referee_.match().ownFleet().slot(slot))
            ownBoard_->drawShip(*ship);
}

void MainWindow::showPlacementControls()
{
    status_->stopWaiting();
    ui->shipChooser->show();
    ui->statusLine->show();
    ui->startButton->show();
}

void MainWindow::showPlacementBoard()
{
    gameType_->hide();
    ui->ownBoardPanel->show();
    ownBoard_->fill(pictures_.tile);
    ui->ownBoard->show();
    drawShips();
    placement_->focusBoardOnce();
}

void MainWindow::showPlacementScreen()
{
    showPlacementControls();
    showPlacementBoard();
}

void MainWindow::leaveGameType()
{
    gameType_->hide();
}

void MainWindow::showNewGame()
{
    ownBoard_->newGame();
    opponentBoard_->newGame();
    status_->clear();
    radar_->hide();
    chat_->hide();
    ui->bigShip->hide();
    ui->opponentBoardPanel->hide();
    placement_->newGame();
    announcer_->say("A new game: place your fleet");
    showPlacementScreen();
}

} // namespace game
