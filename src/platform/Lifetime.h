#pragma once

#include <functional>

namespace platform {

// The one way to end the program. Once ended, no further game logic may run:
// handlers check ending() after every modal box, because the box's own event
// loop keeps delivering timer and socket events until it returns.
class Lifetime {
public:
    explicit Lifetime(std::function<void()> quit);

    void endProgram();
    bool ending() const { return ending_; }

    // Leaves the application's event loops (the real program's quit).
    static void quitApplication();

private:
    std::function<void()> quit_;
    bool ending_ = false;
};

} // namespace platform
