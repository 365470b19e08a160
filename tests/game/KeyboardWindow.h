#pragma once

#include <gtest/gtest.h>

#include "KeyDriver.h"
#include "WindowDriver.h"
#include "support/FakeServices.h"

namespace testing_support {

// A window open and active with recording services, the keyboard, and the driver
// for what is not the user's input (timer ticks).
class KeyboardWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(keys.open()); }

    FakeServices fakes;
    game::MainWindow window{fakes.services()};
    KeyDriver keys{window};
    WindowDriver driver{window};
    const WindowWidgets& ui = keys.ui;
};

} // namespace testing_support
