#pragma once

namespace platform {

// Call before the application object exists. On X11, Qt hands each frame to the
// display server in shared memory, and before it paints over a part of the window
// still being shown from there it waits for the server to catch up: one round
// trip for every animation frame, as the boards, the radar and the status line
// change ten times a second. The few small rectangles of such a frame cost less
// sent over the display connection itself, with no wait. A setting of
// QT_XCB_NO_MITSHM already in the environment is kept.
void sendFramesOverTheDisplayConnection();

} // namespace platform
