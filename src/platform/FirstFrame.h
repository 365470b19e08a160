#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs `then` once, after the window's first frame has reached the screen: work
// the first frame does not need waits until it is shown.
void afterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace platform
