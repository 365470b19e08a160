#pragma once

#include "ui_MainWindow.h"

namespace game {

// The window's controls, from its form: a type of the window's own, so that the
// window's header need not include the form's.
struct Controls : Ui::MainWindow {};

} // namespace game
