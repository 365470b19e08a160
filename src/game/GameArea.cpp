#include "game/GameArea.h"

#include <algorithm>

#include "game/views/BoardAccessible.h"
#include "game/views/BoardKeys.h"
#include "game/views/BoardView.h"
#include "game/CellDescriptions.h"
#include "game/views/ChatPanel.h"
#include "game/views/Controls.h"
#include "game/views/CutNotice.h"
#include "game/GamePresenter.h"
#include "game/GameStarter.h"
#include "game/views/GameTypePanel.h"
#include "game/views/KeyboardCue.h"
#include "game/PeerConnection.h"
#include "game/PlacementController.h"
#include "game/views/PlacementOutline.h"
#include "game/RememberedChoices.h"
#include "game/views/RadarView.h"
#include "game/views/ScoreBoard.h"
#include "game/GameLedger.h"
#include "game/views/ShipChooser.h"
#include "game/views/StatusLine.h"
#include "gfx/BoardGeometry.h"
#include "platform/Announcer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/OutlineShape.h"
#include "platform/Socket.h"
#include "platform/Surface.h"

namespace game {
namespace {

// A push button's face around its text: its frame and a pixel of air each side.
constexpr int kButtonFace = 6;

// The program's services, with this game's own lifetime.
Services withLifetime(Services services, platform::Lifetime& lifetime)
{
    services.lifetime = &lifetime;
    return services;
}

void installFontSubstitutes()
{
    // Faces the layout was drawn with, mapped to metric-compatible ones found on Linux.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

} // namespace

GameArea::GameArea(Services services, std::function<void()> ended, QWidget* parent)
    : QWidget(parent),
      lifetime_(std::move(ended)),
      services_(withLifetime(services, lifetime_)),
      ui(std::make_unique<Controls>()),
      socket_(new platform::Socket(this)),
      referee_(*services_.random, services_.wire, PeerConnection::writingTo(*socket_))
{
    setObjectName("clientArea");
    setFixedSize(kClientWidth, kClientHeight);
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

GameArea::~GameArea()
{
    // The views, the presenters and the connection hold references to the
    // referee, the services and the lifetime, members that go before a
    // QObject's children would: they go first, and nothing they do on the way
    // out reaches a member already gone.
    while (!children().isEmpty())
        delete children().constFirst();
}

void GameArea::buildControls()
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
    setFont(dialogFont);
    ui->setupUi(this);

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
    setColour(ui->foundGamesList, {QPalette::WindowText, QPalette::Text}, system.color(QPalette::WindowText));
    setColour(ui->foundGamesList, {QPalette::Base}, system.color(QPalette::Base));

    // Two controls are as wide as their English text. A longer translation widens
    // them: the own board's title box to the right, over the panel's empty top
    // edge; Give up to the left, into the empty end of its line.
    QLabel& title = *ui->ownBoardTitle;
    title.resize(std::max(title.width(), title.sizeHint().width()), title.height());
    QPushButton& giveUp = *ui->giveUpButton;
    giveUp.ensurePolished(); // its line's style sheet gives it its font
    const int giveUpWidth = giveUp.fontMetrics().horizontalAdvance(giveUp.text()) + kButtonFace;
    if (giveUpWidth > giveUp.width())
        giveUp.setGeometry(giveUp.geometry().adjusted(giveUp.width() - giveUpWidth, 0, 0, 0));

    // The pictures the controls hold.
    ui->bigShip->setPixmap(QPixmap::fromImage(pictures_.bigShip));

    connection_ = new PeerConnection(*socket_, referee_.connection(), lifetime_, services_.clock, this);
    outline_ = std::make_unique<PlacementOutline>(*ui->placementOutline);
    announcer_ = new platform::Announcer(this);
    auto* cue = new KeyboardCue(*this, {ui->ownBoard, ui->opponentBoard});
    ownBoard_ = new BoardView(*ui->ownBoard, BoardView::Animations::BurningCells,
                              [this](model::Cell cell) { return describe(referee_.match().ownCell(cell)); }, *cue,
                              *announcer_, pictures_, lifetime_, this);
    opponentBoard_ = new BoardView(*ui->opponentBoard, BoardView::Animations::LandingShots,
                                   [this](model::Cell cell) { return describe(referee_.match().targetCell(cell)); },
                                   *cue, *announcer_, pictures_, lifetime_, this);
    status_ = new StatusLine(*ui->statusLine, *ui->waitingStatus, *announcer_, lifetime_, this);
    gameType_ = new GameTypePanel(*ui, pictures_, *announcer_, lifetime_, this);
    chooser_ = new ShipChooser(*ui, pictures_, lifetime_, this);
    radar_ = new RadarView(*ui->radar, pictures_, lifetime_, this);
    score_ = new ScoreBoard(*ui->scoreLabel, this);
    cutNotice_ = new CutNotice(*ui->connectionLostLine, *ui->giveUpButton, *this, *announcer_, this);
    chat_ = new ChatPanel(*ui->chatInput, *ui->chatInputTitle, *ui->chatLog, *ui->chatLogTitle, *ui->radar, *announcer_,
                          this);
    Screens& screens = *this;
    placement_ = new PlacementController(referee_, *ownBoard_, *chooser_, *outline_, *ui->startButton, services_,
                                         pictures_, this);
    ledger_ = new GameLedger(services_.record, this);
    referee_.onGameCounted([this](const match::PlayedGame& game) { ledger_->count(game); });
    connect(ledger_, &GameLedger::counted, this, &GameArea::gameCounted);
    presenter_ = new GamePresenter(referee_, {*ownBoard_, *opponentBoard_, *status_, *chat_, *cutNotice_, *score_, *announcer_},
                                   *ledger_, services_, pictures_, screens, this);
    starter_ = new GameStarter(referee_, *gameType_, *connection_, *status_, services_, screens,
                               [this] { return presenter_->likelyName(); }, this);
}

void GameArea::connectEvents()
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
    connect(connection_, &PeerConnection::arrived, this, [this] {
        // One message at a time: each is shown before the next is taken.
        while (const auto events = referee_.take(services_.clock()))
            presenter_->show(*events);
    });
    connect(connection_, &PeerConnection::peerLeft, presenter_, &GamePresenter::showPeerLeft);
    connect(connection_, &PeerConnection::cut, presenter_, &GamePresenter::showCut);
    connect(connection_, &PeerConnection::cutTimeLeft, cutNotice_, &CutNotice::showTimeLeft);
    connect(connection_, &PeerConnection::resumed, presenter_, &GamePresenter::showResumed);
    connect(cutNotice_, &CutNotice::gaveUp, this, [this] { endGame(); });
    connect(chat_, &ChatPanel::lineTyped, this, [this](const QString& line) { referee_.chat(line.toStdU32String()); });
}

void GameArea::layOutStart()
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
    // The games found on the network sit to the right of the panel, level with the
    // server's address, down to the panel's foot.
    const QRect typePanel = ui->gameTypePanel->geometry();
    const int foundGamesTop = typePanel.top() + ui->serverAddressPanel->y();
    ui->foundGamesPanel->setGeometry(typePanel.right() + 9, foundGamesTop, width() - typePanel.right() - 17,
                                     typePanel.bottom() - foundGamesTop + 1);
    const QRect inside = ui->foundGamesPanel->rect().adjusted(8, 6, -8, -8);
    ui->foundGamesTitle->setGeometry(inside.left(), inside.top(), inside.width(), ui->foundGamesTitle->height());
    ui->foundGamesList->setGeometry(inside.adjusted(0, ui->foundGamesTitle->height() + 1, 0, 0));

    gameType_->choose(services_.remembered ? services_.remembered->gameType() : GameTypePanel::Choice::SinglePlayer);
}

void GameArea::paintEvent(QPaintEvent*)
{
    // The photograph is drawn unscaled from the top-left corner and cut at the edges.
    QPainter(this).drawImage(0, 0, pictures_.background);
}

void GameArea::focusGameType()
{
    gameType_->focusChoice();
}

bool GameArea::begun() const
{
    return ui->gameTypePanel->isHidden();
}

void GameArea::endGame()
{
    if (ending())
        return;
    lifetime_.endProgram(); // first, so that nothing below starts game logic again
    referee_.leave();
    presenter_->drop();
    ownBoard_->stop();
    opponentBoard_->stop();
    status_->stop();
    radar_->stop();
    connection_->shutDown();
}

bool GameArea::ending() const
{
    return lifetime_.ending();
}

void GameArea::giveNameAhead(const QString& name)
{
    presenter_->giveNameAhead(name);
}

void GameArea::serve()
{
    starter_->serve();
}

void GameArea::join(const QString& host)
{
    starter_->join(host);
}

void GameArea::startPlay()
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

void GameArea::drawShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = referee_.match().ownFleet().slot(slot))
            ownBoard_->drawShip(*ship);
}

void GameArea::showPlacementControls()
{
    status_->stopWaiting();
    ui->shipChooser->show();
    ui->statusLine->show();
    ui->startButton->show();
}

void GameArea::showPlacementBoard()
{
    gameType_->hide();
    ui->ownBoardPanel->show();
    ownBoard_->fill(pictures_.tile);
    ui->ownBoard->show();
    drawShips();
    placement_->focusBoardOnce();
}

void GameArea::showPlacementScreen()
{
    showPlacementControls();
    showPlacementBoard();
}

void GameArea::leaveGameType()
{
    gameType_->hide();
}

void GameArea::showNewGame()
{
    ownBoard_->newGame();
    opponentBoard_->newGame();
    status_->clear();
    radar_->hide();
    chat_->hide();
    ui->bigShip->hide();
    ui->opponentBoardPanel->hide();
    placement_->newGame();
    announcer_->say(tr("A new game: place your fleet"));
    showPlacementScreen();
}

} // namespace game
