#pragma once

#include <functional>

#include "WindowDriver.h"
#include "support/FakeServices.h"
#include "support/FreePort.h"

namespace testing_support {

// Changes the fakes before the window is made: the window reads its port, wire
// settings, remembered choices and random source once, as it opens.
using WindowSetup = std::function<void(FakeServices&)>;

// A port for the game that nothing listens on yet.
inline void onAFreePort(FakeServices& fakes)
{
    fakes.port = freePort();
}

// A window made with recording services, and the driver that acts on it as the
// window system does.
struct GameWindow {
    explicit GameWindow(const WindowSetup& setup = {})
        : window{[&] {
              if (setup)
                  setup(fakes);
              return fakes.services();
          }()}
    {
    }

    FakeServices fakes;
    game::MainWindow window;
    WindowDriver driver{window};
    WindowWidgets& ui = driver.ui;
};

} // namespace testing_support
