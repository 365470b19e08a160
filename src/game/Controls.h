#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class OutlineShape;
class Socket;
class Surface;
class Timer;
} // namespace platform

namespace game {

// Typed handles to the window's controls, named as the window names them.
struct Controls {
    // Game type
    QFrame* gameTypePanel;
    QRadioButton *singlePlayerChoice, *serverChoice, *clientChoice;
    QFrame* serverAddressPanel;
    QLineEdit* serverAddress;
    QLabel* serverAddressTitle;
    QPushButton* beginButton;
    platform::OutlineShape* gameTypeOutline;
    QLabel* gameTypeTitle;
    // Placement and play
    QPushButton* startButton;
    QLineEdit* chatInput;
    QFrame* shipChooser;
    QRadioButton *battleshipChoice, *cruiserChoice, *submarineChoice, *destroyerChoice, *clearChoice;
    platform::Surface* selectionPreview;
    platform::OutlineShape* shipChooserOutline;
    QLabel *shipChooserTitle, *clearChoiceBlank, *selectionTitle;
    QLabel *battleshipPicture, *cruiserPicture, *submarinePicture, *destroyerPicture;
    QLabel *battleshipsLeft, *cruisersLeft, *submarinesLeft, *destroyersLeft;
    QFrame* ownBoardPanel;
    platform::Surface* ownBoard;
    platform::OutlineShape* placementOutline;
    platform::OutlineShape* ownBoardOutline;
    QLabel* ownBoardTitle;
    platform::Surface* radar;
    QFrame* opponentBoardPanel;
    platform::Surface* opponentBoard;
    QLabel* opponentBoardTitle;
    platform::OutlineShape* opponentBoardOutline;
    QPlainTextEdit* chatLog;
    QLabel* bigShip;
    QLabel *chatInputTitle, *chatLogTitle, *waitingStatus, *statusLine;
    // Timers and the socket
    platform::Timer *blinkTimer, *radarTimer, *splashTimer, *fireTimer, *explosionTimer, *waitingDotsTimer;
    platform::Socket* socket;
};

} // namespace game
