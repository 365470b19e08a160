#include "game/MainWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/ControlFactory.h"
#include "game/ControlTable.h"
#include "platform/Dialogs.h"
#include "platform/LabelLooks.h"
#include "platform/Lifetime.h"
#include "platform/OutlineShape.h"
#include "platform/Socket.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {
namespace {

template <typename T>
T* control(const std::map<QString, QWidget*>& controls, const char* name)
{
    auto* widget = qobject_cast<T*>(controls.at(name));
    if (!widget)
        throw std::logic_error(std::string("control of another kind: ") + name);
    return widget;
}

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      services_(std::move(services)),
      link_(newLink())
{
    setWindowTitle("Brovanti - Harrowtide");
    setWindowIcon(QPixmap::fromImage(pictures.icon));
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    connectEvents();
    layOutStart();
    // The ship choice selected by design starts with its preview and outline, as
    // if it had been clicked.
    Option4_Click();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    const auto controls = ControlFactory(this).build(controlTable());
    ui.gameTypePanel = control<QFrame>(controls, "gameTypePanel");
    ui.singlePlayerChoice = control<QRadioButton>(controls, "singlePlayerChoice");
    ui.serverChoice = control<QRadioButton>(controls, "serverChoice");
    ui.clientChoice = control<QRadioButton>(controls, "clientChoice");
    ui.serverAddressPanel = control<QFrame>(controls, "serverAddressPanel");
    ui.serverAddress = control<QLineEdit>(controls, "serverAddress");
    ui.serverAddressTitle = control<QLabel>(controls, "serverAddressTitle");
    ui.beginButton = control<QPushButton>(controls, "beginButton");
    ui.gameTypeOutline = control<platform::OutlineShape>(controls, "gameTypeOutline");
    ui.gameTypeTitle = control<QLabel>(controls, "gameTypeTitle");
    ui.startButton = control<QPushButton>(controls, "startButton");
    ui.chatInput = control<QLineEdit>(controls, "chatInput");
    ui.shipChooser = control<QFrame>(controls, "shipChooser");
    ui.battleshipChoice = control<QRadioButton>(controls, "battleshipChoice");
    ui.cruiserChoice = control<QRadioButton>(controls, "cruiserChoice");
    ui.submarineChoice = control<QRadioButton>(controls, "submarineChoice");
    ui.destroyerChoice = control<QRadioButton>(controls, "destroyerChoice");
    ui.clearChoice = control<QRadioButton>(controls, "clearChoice");
    ui.selectionPreview = control<platform::Surface>(controls, "selectionPreview");
    ui.shipChooserOutline = control<platform::OutlineShape>(controls, "shipChooserOutline");
    ui.shipChooserTitle = control<QLabel>(controls, "shipChooserTitle");
    ui.clearChoiceBlank = control<QLabel>(controls, "clearChoiceBlank");
    ui.selectionTitle = control<QLabel>(controls, "selectionTitle");
    ui.battleshipPicture = control<QLabel>(controls, "battleshipPicture");
    ui.cruiserPicture = control<QLabel>(controls, "cruiserPicture");
    ui.submarinePicture = control<QLabel>(controls, "submarinePicture");
    ui.destroyerPicture = control<QLabel>(controls, "destroyerPicture");
    ui.battleshipsLeft = control<QLabel>(controls, "battleshipsLeft");
    ui.cruisersLeft = control<QLabel>(controls, "cruisersLeft");
    ui.submarinesLeft = control<QLabel>(controls, "submarinesLeft");
    ui.destroyersLeft = control<QLabel>(controls, "destroyersLeft");
    ui.ownBoardPanel = control<QFrame>(controls, "ownBoardPanel");
    ui.ownBoard = control<platform::Surface>(controls, "ownBoard");
    ui.placementOutline = control<platform::OutlineShape>(controls, "placementOutline");
    ui.ownBoardOutline = control<platform::OutlineShape>(controls, "ownBoardOutline");
    ui.ownBoardTitle = control<QLabel>(controls, "ownBoardTitle");
    ui.radar = control<platform::Surface>(controls, "radar");
    ui.opponentBoardPanel = control<QFrame>(controls, "opponentBoardPanel");
    ui.opponentBoard = control<platform::Surface>(controls, "opponentBoard");
    ui.opponentBoardTitle = control<QLabel>(controls, "opponentBoardTitle");
    ui.opponentBoardOutline = control<platform::OutlineShape>(controls, "opponentBoardOutline");
    ui.chatLog = control<QPlainTextEdit>(controls, "chatLog");
    ui.bigShip = control<QLabel>(controls, "bigShip");
    ui.chatInputTitle = control<QLabel>(controls, "chatInputTitle");
    ui.chatLogTitle = control<QLabel>(controls, "chatLogTitle");
    ui.waitingStatus = control<QLabel>(controls, "waitingStatus");
    ui.statusLine = control<QLabel>(controls, "statusLine");

    // The pictures the controls hold.
    ui.beginButton->setIcon(QPixmap::fromImage(pictures.beginFace));
    ui.beginButton->setIconSize(pictures.beginFace.size());
    ui.battleshipPicture->setPixmap(QPixmap::fromImage(pictures.battleshipSide));
    ui.cruiserPicture->setPixmap(QPixmap::fromImage(pictures.cruiserSide));
    ui.submarinePicture->setPixmap(QPixmap::fromImage(pictures.submarineSide));
    ui.destroyerPicture->setPixmap(QPixmap::fromImage(pictures.destroyerSide));
    ui.bigShip->setPixmap(QPixmap::fromImage(pictures.bigShip));
    ui.bigShip->setScaledContents(true);
    {
        QPainter painter(&ui.radar->image());
        painter.drawImage(0, 0, pictures.radarScope);
    }
    ui.radar->refresh();
    ui.radar->setFocusPolicy(Qt::ClickFocus);
    ui.chatLog->setMaximumBlockCount(kChatLogLines);
    platform::keepLooks(*ui.statusLine); // it blinks between two looks ten times a second in play

    auto timer = [this](int interval, bool enabled, void (MainWindow::*handler)()) {
        return new platform::Timer(interval, enabled, [this, handler] {
            if (!ending())
                (this->*handler)();
        }, this);
    };
    ui.blinkTimer = timer(100, false, &MainWindow::turnTaggle_Timer);
    ui.radarTimer = timer(100, false, &MainWindow::radarAnim_Timer);
    ui.splashTimer = timer(100, false, &MainWindow::missAnim_Timer);
    ui.fireTimer = timer(100, false, &MainWindow::fireAnim_Timer); // from the first burning cell on
    ui.explosionTimer = timer(100, false, &MainWindow::hitAnim_Timer);
    ui.waitingDotsTimer = timer(300, false, &MainWindow::timer1_Timer);
    ui.socket = new platform::Socket(this);
}

void MainWindow::connectEvents()
{
    auto onSelect = [this](QRadioButton* option, void (MainWindow::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked && !ending())
                (this->*handler)();
        });
    };
    onSelect(ui.singlePlayerChoice, &MainWindow::Option1_Click);
    onSelect(ui.serverChoice, &MainWindow::Option2_Click);
    onSelect(ui.clientChoice, &MainWindow::Option3_Click);
    onSelect(ui.battleshipChoice, &MainWindow::Option4_Click);
    onSelect(ui.cruiserChoice, &MainWindow::Option5_Click);
    onSelect(ui.submarineChoice, &MainWindow::Option6_Click);
    onSelect(ui.destroyerChoice, &MainWindow::Option7_Click);
    onSelect(ui.clearChoice, &MainWindow::Option8_Click);
    connect(ui.beginButton, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(ui.startButton, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(ui.ownBoard, &platform::Surface::mouseMoved, this, [this](QPointF at) { field1_MouseMove(at.x(), at.y()); });
    connect(ui.ownBoard, &platform::Surface::mousePressed, this,
            [this](Qt::MouseButton button, QPointF at) { field1_MouseDown(button, at.x(), at.y()); });
    connect(ui.opponentBoard, &platform::Surface::mouseMoved, this, [this](QPointF) { field2_MouseMove(); });
    connect(ui.opponentBoard, &platform::Surface::mousePressed, this,
            [this](Qt::MouseButton, QPointF at) { field2_MouseDown(at.x(), at.y()); });
    connect(ui.socket, &platform::Socket::failed, this, [this](const QString& reason) {
        if (!ending())
            connectionFailed(reason);
    });
    connect(ui.socket, &platform::Socket::connectionRequest, this, [this](qintptr requestID) {
        if (!ending())
            Winsock_ConnectionRequest(requestID);
    });
    connect(ui.socket, &platform::Socket::connected, this, [this] {
        if (!ending())
            Winsock_Connect();
    });
    connect(ui.socket, &platform::Socket::dataArrival, this, [this] {
        if (!ending())
            Winsock_DataArrival();
    });
    connect(ui.socket, &platform::Socket::closed, this, [this] {
        if (!ending())
            Winsock_Close();
    });
    connect(ui.chatInput, &QLineEdit::returnPressed, this, [this] { txtReply_KeyPress(13); });
    connect(ui.chatLog, &QPlainTextEdit::textChanged, this, [this] { txtReceive_Change(); });
    ui.chatLog->installEventFilter(this);
    deliveryTimer_.setSingleShot(true);
    connect(&deliveryTimer_, &QTimer::timeout, this, [this] {
        if (!ending())
            handleIncoming();
    });
    connect(&peerWatch_, &QTimer::timeout, this, [this] {
        if (!ending())
            checkOnPeer();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.chatLog && event->type() == QEvent::FocusIn)
        txtReceive_GotFocus();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::layOutStart()
{
    playerTurn = false;
    opponentTurn = false;
    fireSpots.nextFireSpot = 1;
    radarSweep.radarFrame = 1;

    // The panel is centred across the outer window, a little above its middle, and
    // the waiting label sits just below it, a little to its left.
    const double outerWidth = kClientWidth + 2 * kFrameSide;
    const double outerHeight = kClientHeight + kFrameTop + kFrameSide;
    const QSize panel = ui.gameTypePanel->size();
    gameTypePanelLeft = outerWidth / 2 - panel.width() / 2.0;
    gameTypePanelTop = outerHeight / 2 - panel.height() / 2.0 - 200.0 / 3;
    waitingStatusLeft = gameTypePanelLeft - 14.0 / 3;
    waitingStatusTop = gameTypePanelTop + panel.height() + 20;
    auto pixel = [](double at) { return static_cast<int>(std::lround(at)); };
    ui.gameTypePanel->move(pixel(gameTypePanelLeft), pixel(gameTypePanelTop));
    ui.waitingStatus->move(pixel(waitingStatusLeft), pixel(waitingStatusTop));

    ui.singlePlayerChoice->setChecked(true);
    computerAim.nextShotX = -1;
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // The photograph is drawn unscaled from the top-left corner and cut at the edges.
    QPainter(this).drawImage(0, 0, pictures.background);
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
    for (platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer, ui.explosionTimer, ui.waitingDotsTimer})
        timer->setEnabled(false);
    deliveryTimer_.stop();
    peerWatch_.stop();
    ui.socket->flushAndClose(); // what is queued still reaches the peer
}

bool MainWindow::ending() const
{
    return services_.lifetime.ending();
}

void MainWindow::play(const char* waveFile)
{
    services_.sound.play(QString::fromLatin1(waveFile));
}

void MainWindow::message(const QString& text)
{
    services_.dialogs.message(text);
}

} // namespace game
