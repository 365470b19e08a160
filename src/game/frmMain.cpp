/*
 * Sets up the game's main window, routes its events and shuts it down. Controls come from a table,
 * are looked up by name and kept in ui; signals from them, from the timers and from the socket are
 * then forwarded to the handler methods. Construction runs in a fixed order: build, connect, then
 * the starting state. Once endProgram() has marked the lifetime as ending, the timer, socket and
 * option callbacks stop short of their handlers, so events that arrive late no longer drive the
 * game.
 */
#include "game/frmMain.h"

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

// Fetches a control by its name in the table and checks its type. An unknown name makes at()
// throw, and a control of another type throws logic_error, so a mismatch between table and code
// shows at startup and not as a null pointer in later use.
template <typename T>
T* control(const std::map<QString, QWidget*>& controls, const char* name)
{
    auto* widget = qobject_cast<T*>(controls.at(name));
    if (!widget)
        throw std::logic_error(std::string("control of another kind: ") + name);
    return widget;
}

} // namespace

// buildControls() must run first because connectEvents() and Form_Load() use the ui pointers it
// fills. The window has a fixed size, which lets the layout work from constants.
frmMain::frmMain(Services services, QWidget* parent)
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
    Form_Load();
    // The ship choice selected by design starts with its preview and outline, as
    // if it had been clicked.
    Option4_Click();
}

frmMain::~frmMain() = default;

// Each name must match an entry of the control table, and the type given must be the one the
// factory makes for it. Pictures, timers and the socket are added after the lookup.
void frmMain::buildControls()
{
    const auto controls = ControlFactory(this).build(controlTable());
    ui.frameType = control<QFrame>(controls, "frameType");
    ui.Option1 = control<QRadioButton>(controls, "Option1");
    ui.Option2 = control<QRadioButton>(controls, "Option2");
    ui.Option3 = control<QRadioButton>(controls, "Option3");
    ui.frameGame = control<QFrame>(controls, "frameGame");
    ui.txtServer = control<QLineEdit>(controls, "txtServer");
    ui.Label1 = control<QLabel>(controls, "Label1");
    ui.Command4 = control<QPushButton>(controls, "Command4");
    ui.Shape1 = control<platform::OutlineShape>(controls, "Shape1");
    ui.Label5 = control<QLabel>(controls, "Label5");
    ui.Command5 = control<QPushButton>(controls, "Command5");
    ui.txtReply = control<QLineEdit>(controls, "txtReply");
    ui.Frame1 = control<QFrame>(controls, "Frame1");
    ui.Option4 = control<QRadioButton>(controls, "Option4");
    ui.Option5 = control<QRadioButton>(controls, "Option5");
    ui.Option6 = control<QRadioButton>(controls, "Option6");
    ui.Option7 = control<QRadioButton>(controls, "Option7");
    ui.Option8 = control<QRadioButton>(controls, "Option8");
    ui.picCurrent = control<platform::Surface>(controls, "picCurrent");
    ui.Shape4 = control<platform::OutlineShape>(controls, "Shape4");
    ui.Label4 = control<QLabel>(controls, "Label4");
    ui.Label3 = control<QLabel>(controls, "Label3");
    ui.Label2 = control<QLabel>(controls, "Label2");
    ui.Image1 = control<QLabel>(controls, "Image1");
    ui.Image2 = control<QLabel>(controls, "Image2");
    ui.Image3 = control<QLabel>(controls, "Image3");
    ui.Image4 = control<QLabel>(controls, "Image4");
    ui.lbl4 = control<QLabel>(controls, "lbl4");
    ui.lbl5 = control<QLabel>(controls, "lbl5");
    ui.lbl6 = control<QLabel>(controls, "lbl6");
    ui.lbl7 = control<QLabel>(controls, "lbl7");
    ui.frameField1 = control<QFrame>(controls, "frameField1");
    ui.field1 = control<platform::Surface>(controls, "field1");
    ui.box = control<platform::OutlineShape>(controls, "box");
    ui.Shape2 = control<platform::OutlineShape>(controls, "Shape2");
    ui.Label6 = control<QLabel>(controls, "Label6");
    ui.radarPic = control<platform::Surface>(controls, "radarPic");
    ui.frameField2 = control<QFrame>(controls, "frameField2");
    ui.field2 = control<platform::Surface>(controls, "field2");
    ui.Label7 = control<QLabel>(controls, "Label7");
    ui.Shape3 = control<platform::OutlineShape>(controls, "Shape3");
    ui.txtReceive = control<QPlainTextEdit>(controls, "txtReceive");
    ui.bigShip = control<QLabel>(controls, "bigShip");
    ui.lblReply = control<QLabel>(controls, "lblReply");
    ui.lblReceive = control<QLabel>(controls, "lblReceive");
    ui.lblStatus = control<QLabel>(controls, "lblStatus");
    ui.lblState = control<QLabel>(controls, "lblState");

    // The pictures the controls hold.
    ui.Command4->setIcon(QPixmap::fromImage(pictures.beginFace));
    ui.Command4->setIconSize(pictures.beginFace.size());
    ui.Image1->setPixmap(QPixmap::fromImage(pictures.battleshipSide));
    ui.Image2->setPixmap(QPixmap::fromImage(pictures.cruiserSide));
    ui.Image3->setPixmap(QPixmap::fromImage(pictures.submarineSide));
    ui.Image4->setPixmap(QPixmap::fromImage(pictures.destroyerSide));
    ui.bigShip->setPixmap(QPixmap::fromImage(pictures.bigShip));
    ui.bigShip->setScaledContents(true);
    {
        // The inner block ends the painter before refresh(), so drawing on the image is finished
        // when the surface is told to show it.
        QPainter painter(&ui.radarPic->image());
        painter.drawImage(0, 0, pictures.radarScope);
    }
    ui.radarPic->refresh();
    // The radar takes the focus on a click but is not a stop for the Tab key.
    ui.radarPic->setFocusPolicy(Qt::ClickFocus);
    // Beyond this many lines the text box drops the oldest ones, which keeps a long chat from
    // growing without limit.
    ui.txtReceive->setMaximumBlockCount(kChatLogLines);
    platform::keepLooks(*ui.lblState); // it blinks between two looks ten times a second in play

    // All the animation timers are made here, start disabled and have the window as parent. The
    // check is made at each tick, not when the timer is made, so a tick that comes after the end
    // of the program does nothing.
    auto timer = [this](int interval, bool enabled, void (frmMain::*handler)()) {
        return new platform::Timer(interval, enabled, [this, handler] {
            if (!ending())
                (this->*handler)();
        }, this);
    };
    ui.turnTaggle = timer(100, false, &frmMain::turnTaggle_Timer);
    ui.radarAnim = timer(100, false, &frmMain::radarAnim_Timer);
    ui.missAnim = timer(100, false, &frmMain::missAnim_Timer);
    ui.fireAnim = timer(100, false, &frmMain::fireAnim_Timer); // from the first burning cell on
    ui.hitAnim = timer(100, false, &frmMain::hitAnim_Timer);
    ui.timer1 = timer(300, false, &frmMain::timer1_Timer);
    ui.Winsock = new platform::Socket(this);
}

void frmMain::connectEvents()
{
    // A radio button emits toggled for going off as well as on. Moving from Option4 to Option5
    // signals both, and the test on checked lets only Option5's handler run.
    auto onSelect = [this](QRadioButton* option, void (frmMain::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked && !ending())
                (this->*handler)();
        });
    };
    onSelect(ui.Option1, &frmMain::Option1_Click);
    onSelect(ui.Option2, &frmMain::Option2_Click);
    onSelect(ui.Option3, &frmMain::Option3_Click);
    onSelect(ui.Option4, &frmMain::Option4_Click);
    onSelect(ui.Option5, &frmMain::Option5_Click);
    onSelect(ui.Option6, &frmMain::Option6_Click);
    onSelect(ui.Option7, &frmMain::Option7_Click);
    onSelect(ui.Option8, &frmMain::Option8_Click);
    connect(ui.Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(ui.Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(ui.field1, &platform::Surface::mouseMoved, this, [this](QPointF at) { field1_MouseMove(at.x(), at.y()); });
    connect(ui.field1, &platform::Surface::mousePressed, this,
            [this](Qt::MouseButton button, QPointF at) { field1_MouseDown(button, at.x(), at.y()); });
    connect(ui.field2, &platform::Surface::mouseMoved, this, [this](QPointF) { field2_MouseMove(); });
    connect(ui.field2, &platform::Surface::mousePressed, this,
            [this](Qt::MouseButton, QPointF at) { field2_MouseDown(at.x(), at.y()); });
    connect(ui.Winsock, &platform::Socket::failed, this, [this](const QString& reason) {
        if (!ending())
            connectionFailed(reason);
    });
    connect(ui.Winsock, &platform::Socket::connectionRequest, this, [this](qintptr requestID) {
        if (!ending())
            Winsock_ConnectionRequest(requestID);
    });
    connect(ui.Winsock, &platform::Socket::connected, this, [this] {
        if (!ending())
            Winsock_Connect();
    });
    connect(ui.Winsock, &platform::Socket::dataArrival, this, [this] {
        if (!ending())
            Winsock_DataArrival();
    });
    connect(ui.Winsock, &platform::Socket::closed, this, [this] {
        if (!ending())
            Winsock_Close();
    });
    // 13 is the carriage return's character code: the handler works on key codes, while Qt reports
    // Enter as a signal of its own.
    connect(ui.txtReply, &QLineEdit::returnPressed, this, [this] { txtReply_KeyPress(13); });
    connect(ui.txtReceive, &QPlainTextEdit::textChanged, this, [this] { txtReceive_Change(); });
    // The text box has no signal for gaining the focus, so eventFilter() watches for that event.
    ui.txtReceive->installEventFilter(this);
    // Fires once for each start, so handleIncoming() runs again only after the timer is started
    // again. peerWatch_ below is left repeating.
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

// Only observes: the event is passed on to the base class, so the text box still handles its focus
// as usual.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.txtReceive && event->type() == QEvent::FocusIn)
        txtReceive_GotFocus();
    return QWidget::eventFilter(watched, event);
}

// Sets the turn flags and animation counters, then places the game-type panel and the status line.
// Positions are worked out in twips and turned into pixels only when a control is moved.
void frmMain::Form_Load()
{
    playerTurn = false;
    opponentTurn = false;
    fireSpots.nextFireSpot = 1;
    radarSweep.radarFrame = 1;

    // The centring uses the window's outer size, so the side frames, the title bar and the bottom
    // frame are added to the client area.
    const double outerWidth = (kClientWidth + 2 * kFrameSide) * kTwipsPerPixel;
    const double outerHeight = (kClientHeight + kFrameTop + kFrameSide) * kTwipsPerPixel;
    const ControlSpec& panel = controlSpec("frameType");
    frameTypeLeft = outerWidth / 2 - panel.width / 2;
    // The panel stands 1000 twips above the exact middle, and the status line starts 300 twips
    // below the panel's lower edge.
    frameTypeTop = outerHeight / 2 - panel.height / 2 - 1000;
    lblStatusLeft = frameTypeLeft - 70;
    lblStatusTop = frameTypeTop + panel.height + 300;
    // Rounds to the nearest pixel, where a plain cast would cut the fraction off.
    auto pixels = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
    ui.frameType->move(pixels(frameTypeLeft), pixels(frameTypeTop));
    ui.lblStatus->move(pixels(lblStatusLeft), pixels(lblStatusTop));

    // The signals are already connected, so if this changes the button's state, Option1_Click()
    // runs from here.
    ui.Option1->setChecked(true);
    computerAim.nextShotX = -1;
}

void frmMain::paintEvent(QPaintEvent*)
{
    // The photograph is drawn unscaled from the top-left corner and cut at the edges.
    QPainter(this).drawImage(0, 0, pictures.background);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    endProgram();
    event->accept();
}

// Reached from closeEvent() and callable from elsewhere; the test on ending() makes the second and
// later calls do nothing.
void frmMain::endProgram()
{
    if (ending())
        return;
    services_.lifetime.endProgram(); // first, so that nothing below starts game logic again
    // Stopped one by one, since the timers belong to the window and would otherwise tick for as
    // long as it exists.
    for (platform::Timer* timer : {ui.turnTaggle, ui.radarAnim, ui.missAnim, ui.fireAnim, ui.hitAnim, ui.timer1})
        timer->setEnabled(false);
    deliveryTimer_.stop();
    peerWatch_.stop();
    ui.Winsock->flushAndClose(); // what is queued still reaches the peer
}

// The state is held by the lifetime service, not by the window, so there is one answer for
// everyone who shares that service.
bool frmMain::ending() const
{
    return services_.lifetime.ending();
}

void frmMain::play(const char* waveFile)
{
    services_.sound.play(QString::fromLatin1(waveFile));
}

void frmMain::message(const QString& text)
{
    services_.dialogs.message(text);
}

} // namespace game
