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
    QFrame* frameType;
    QRadioButton *Option1, *Option2, *Option3;
    QFrame* frameGame;
    QLineEdit* txtServer;
    QLabel* Label1;
    QPushButton* Command4;
    platform::OutlineShape* Shape1;
    QLabel* Label5;
    // Placement and play
    QPushButton* Command5;
    QLineEdit* txtReply;
    QFrame* Frame1;
    QRadioButton *Option4, *Option5, *Option6, *Option7, *Option8;
    platform::Surface* picCurrent;
    platform::OutlineShape* Shape4;
    QLabel *Label4, *Label3, *Label2;
    QLabel *Image1, *Image2, *Image3, *Image4;
    QLabel *lbl4, *lbl5, *lbl6, *lbl7;
    QFrame* frameField1;
    platform::Surface* field1;
    platform::OutlineShape* box;
    platform::OutlineShape* Shape2;
    QLabel* Label6;
    platform::Surface* radarPic;
    QFrame* frameField2;
    platform::Surface* field2;
    QLabel* Label7;
    platform::OutlineShape* Shape3;
    QPlainTextEdit* txtReceive;
    QLabel* bigShip;
    QLabel *lblReply, *lblReceive, *lblStatus, *lblState;
    // Timers and the socket
    platform::Timer *turnTaggle, *radarAnim, *missAnim, *fireAnim, *hitAnim, *timer1;
    platform::Socket* Winsock;
};

} // namespace game
