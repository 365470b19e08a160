#include "platform/StartupTimeline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

void markStartup(const char* what)
{
    static const bool wanted = std::getenv("HARROWTIDE_TIMELINE") != nullptr;
    if (!wanted)
        return;
    // Wall-clock time, so that the measurement can set it against its own start stamp.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "timeline %lld %s\n", static_cast<long long>(now.count()), what);
}

} // namespace platform
