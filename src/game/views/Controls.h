#pragma once

#include "ui_GameArea.h"

namespace game {

// The game area's controls, from its form: a type of its own, so that the game
// area's header need not include the form's.
struct Controls : Ui::GameArea {};

} // namespace game
