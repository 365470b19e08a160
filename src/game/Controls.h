#pragma once

#include "ui_MainWindow.h"

namespace platform {
class Socket;
class Timer;
} // namespace platform

namespace game {

// Typed handles to the window's controls, named as the window names them: those
// of the form, and the timers and the socket, which a form cannot hold.
struct Controls : Ui::MainWindow {
    platform::Timer *blinkTimer, *radarTimer, *splashTimer, *fireTimer, *explosionTimer, *waitingDotsTimer;
    platform::Socket* socket;
};

} // namespace game
