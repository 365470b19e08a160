#pragma once

#include "ui_MainWindow.h"

namespace platform {
class Timer;
} // namespace platform

namespace game {

// Typed handles to the window's controls, named as the window names them: those
// of the form, and the timers, which a form cannot hold.
struct Controls : Ui::MainWindow {
    platform::Timer *splashTimer, *fireTimer, *explosionTimer;
};

} // namespace game
