#pragma once

#include <cstdint>

#include "game/GameWindow.h"
#include "platform/Random.h"

namespace testing_support {

// The computer's fleet and shots, and so every frame, the same on every run.
inline void onAFixedClock(FakeServices& fakes)
{
    fakes.random = platform::ClockRandom{[] { return std::uint64_t{0}; }};
}

// A window shown, with recording services and a random source on a fixed clock.
struct FixedGame : GameWindow {
    FixedGame() : GameWindow(onAFixedClock) { window.show(); }
};

} // namespace testing_support
