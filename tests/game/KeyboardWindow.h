#pragma once

#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "KeyDriver.h"

namespace testing_support {

// A window open and active with recording services, the keyboard, and the driver
// for what is not the user's input (timer ticks).
class KeyboardWindow : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(keys.open()); }

    KeyDriver keys{window};
};

} // namespace testing_support
