#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The logged-on user's name, as the name prompt offers it by default.
std::string loggedOnUserName();

// The name as a buffer of `bufferSize` characters would return it: whole when it
// fits together with its terminating NUL, otherwise empty (the call fails).
std::string fitUserName(std::string_view name, std::size_t bufferSize = 25);

} // namespace platform
