#pragma once

#include <gtest/gtest.h>

#include "GameWindow.h"

namespace testing_support {

// A test on one window, made as GameWindow makes it.
class GameWindowTest : public ::testing::Test, public GameWindow {
protected:
    explicit GameWindowTest(const WindowSetup& setup = {}) : GameWindow(setup) {}
};

} // namespace testing_support
