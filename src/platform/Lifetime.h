#pragma once

#include <functional>

namespace platform {

// The one way to end the program (or a game: each has a lifetime of its own).
// Once ended, its timers and views start nothing again.
class Lifetime {
public:
    explicit Lifetime(std::function<void()> quit);

    void endProgram();
    bool ending() const { return ending_; }

    // Leaves the application's event loop (the real program's quit).
    static void quitApplication();

private:
    std::function<void()> quit_;
    bool ending_ = false;
};

} // namespace platform
