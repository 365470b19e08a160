#pragma once

namespace platform {

// Marks on the way to the first frame, for the desktop measurement: with the
// environment variable HARROWTIDE_TIMELINE set, each mark prints the wall-clock
// time in microseconds and what has just ended to standard error, as
// "timeline <microseconds> <what>". Otherwise a mark does nothing.
void markStartup(const char* what);

} // namespace platform
