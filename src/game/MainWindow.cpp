#include "game/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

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
    ui.setupUi(this);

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
             ui.singlePlayerChoice, ui.serverChoice, ui.clientChoice, ui.serverAddress, ui.gameTypeOutline, ui.chatInput,
             ui.battleshipChoice, ui.cruiserChoice, ui.submarineChoice, ui.destroyerChoice, ui.clearChoice,
             ui.shipChooserOutline})
        setColour(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, system.color(QPalette::WindowText));
    setColour(ui.serverAddress, {QPalette::Window, QPalette::Base, QPalette::Button}, system.color(QPalette::Base));
    ui.serverAddress->setAutoFillBackground(true);

    // The pictures the controls hold.
    ui.beginButton->setIcon(QPixmap::fromImage(pictures.beginFace));
    ui.beginButton->setIconSize(pictures.beginFace.size());
    ui.battleshipPicture->setPixmap(QPixmap::fromImage(pictures.battleshipSide));
    ui.cruiserPicture->setPixmap(QPixmap::fromImage(pictures.cruiserSide));
    ui.submarinePicture->setPixmap(QPixmap::fromImage(pictures.submarineSide));
    ui.destroyerPicture->setPixmap(QPixmap::fromImage(pictures.destroyerSide));
    ui.bigShip->setPixmap(QPixmap::fromImage(pictures.bigShip));
    {
        QPainter painter(&ui.radar->image());
        painter.drawImage(0, 0, pictures.radarScope);
    }
    ui.radar->refresh();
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
