#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "platform/BlinkingLabel.h"
#include "platform/OutlineShape.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace testing_support {

// Finds a control of the window by its name, as a tool that reads the window would.
template <typename T>
T* findControl(const QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(name);
    if (!control)
        throw std::logic_error(std::string("the window has no control ") + name);
    return control;
}

// The window's controls, timers and socket, found by name.
struct WindowWidgets {
    explicit WindowWidgets(const QWidget& w) : window(w) {}

    template <typename T>
    T* find(const char* name) const { return findControl<T>(window, name); }

    const QWidget& window;
    // The game's own pixels, and the menu bar above them
    QWidget* clientArea = find<QWidget>("clientArea");
    QMenuBar* menuBar = find<QMenuBar>("menuBar");
    // Game type
    QFrame* gameTypePanel = find<QFrame>("gameTypePanel");
    QRadioButton* singlePlayerChoice = find<QRadioButton>("singlePlayerChoice");
    QRadioButton* serverChoice = find<QRadioButton>("serverChoice");
    QRadioButton* clientChoice = find<QRadioButton>("clientChoice");
    QFrame* serverAddressPanel = find<QFrame>("serverAddressPanel");
    QLineEdit* serverAddress = find<QLineEdit>("serverAddress");
    QPushButton* beginButton = find<QPushButton>("beginButton");
    QFrame* foundGamesPanel = find<QFrame>("foundGamesPanel");
    QListWidget* foundGamesList = find<QListWidget>("foundGamesList");
    QLabel* waitingStatus = find<QLabel>("waitingStatus");
    // Placement
    QFrame* shipChooser = find<QFrame>("shipChooser");
    QRadioButton* battleshipChoice = find<QRadioButton>("battleshipChoice");
    QRadioButton* cruiserChoice = find<QRadioButton>("cruiserChoice");
    QRadioButton* submarineChoice = find<QRadioButton>("submarineChoice");
    QRadioButton* destroyerChoice = find<QRadioButton>("destroyerChoice");
    QRadioButton* clearChoice = find<QRadioButton>("clearChoice");
    QLabel* battleshipsLeft = find<QLabel>("battleshipsLeft");
    QLabel* cruisersLeft = find<QLabel>("cruisersLeft");
    QLabel* submarinesLeft = find<QLabel>("submarinesLeft");
    QLabel* destroyersLeft = find<QLabel>("destroyersLeft");
    platform::Surface* selectionPreview = find<platform::Surface>("selectionPreview");
    platform::OutlineShape* placementOutline = find<platform::OutlineShape>("placementOutline");
    QPushButton* startButton = find<QPushButton>("startButton");
    // Boards
    QFrame* ownBoardPanel = find<QFrame>("ownBoardPanel");
    platform::Surface* ownBoard = find<platform::Surface>("ownBoard");
    QFrame* opponentBoardPanel = find<QFrame>("opponentBoardPanel");
    platform::Surface* opponentBoard = find<platform::Surface>("opponentBoard");
    platform::Surface* radar = find<platform::Surface>("radar");
    QLabel* bigShip = find<QLabel>("bigShip");
    platform::BlinkingLabel* statusLine = find<platform::BlinkingLabel>("statusLine");
    // Chat
    QLineEdit* chatInput = find<QLineEdit>("chatInput");
    QLabel* chatInputTitle = find<QLabel>("chatInputTitle");
    QPlainTextEdit* chatLog = find<QPlainTextEdit>("chatLog");
    QLabel* scoreLabel = find<QLabel>("scoreLabel");
    QLabel* connectionLostLine = find<QLabel>("connectionLostLine");
    QPushButton* giveUpButton = find<QPushButton>("giveUpButton");
    QLabel* chatLogTitle = find<QLabel>("chatLogTitle");
    // Timers and the socket
    platform::Timer* blinkTimer = find<platform::Timer>("blinkTimer");
    platform::Timer* radarTimer = find<platform::Timer>("radarTimer");
    platform::Timer* splashTimer = find<platform::Timer>("splashTimer");
    platform::Timer* fireTimer = find<platform::Timer>("fireTimer");
    platform::Timer* explosionTimer = find<platform::Timer>("explosionTimer");
    platform::Timer* waitingDotsTimer = find<platform::Timer>("waitingDotsTimer");
    platform::Socket* socket = find<platform::Socket>("socket");

    // Whether a click on the opponent's board fires: when it does not, the board lets
    // the mouse through, as a disabled control would, and keeps the keyboard's focus.
    bool opponentBoardTakesShots() const { return !opponentBoard->testAttribute(Qt::WA_TransparentForMouseEvents); }
    // The same for placing on the own board, which lets the mouse through in play.
    bool ownBoardTakesClicks() const { return !ownBoard->testAttribute(Qt::WA_TransparentForMouseEvents); }
};

} // namespace testing_support
