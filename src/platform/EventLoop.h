#pragma once

namespace platform {

// Call before the application object exists. Qt on Linux runs its event loop on
// GLib's, so that plugins built on GLib can share it; the game needs none of
// them (its boxes are Qt's own widgets), and Qt's own loop does the same work
// with fewer calls at each wakeup: in play, ten wakeups a second, that is about
// a tenth of the game's CPU. A setting of QT_NO_GLIB already in the environment
// is kept.
void useQtsOwnEventLoop();

} // namespace platform
