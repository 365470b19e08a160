#pragma once

#include <cstdint>

#include "game/WindowDriver.h"
#include "platform/Random.h"
#include "support/FakeServices.h"

namespace testing_support {

// A window shown, with recording services and a random source on a fixed clock, so
// that the computer's fleet and shots, and so every frame, are the same on every run.
struct FixedGame {
    FixedGame() { window.show(); }

    FakeServices fakes;
    platform::ClockRandom fixedRandom{[] { return std::uint64_t{0}; }};
    game::MainWindow window{{fakes.dialogs, fakes.sound, fixedRandom, fakes.lifetime, [this] { return fakes.userName; }}};
    WindowDriver driver{window};
    const WindowWidgets& ui = driver.ui;
};

} // namespace testing_support
