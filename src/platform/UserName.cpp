/*
 * Finds the effective user's name in the password database, else in USER, and checks names against
 * a buffer size.
 */
#include "platform/UserName.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

std::string loggedOnUserName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        return entry->pw_name;
    if (const char* user = std::getenv("USER"))
        return user;
    return {};
}

std::string fitUserName(std::string_view name, std::size_t bufferSize)
{
    // With 25, a name of 24 fits; one of 25 gives empty.
    if (name.size() + 1 > bufferSize)
        return {};
    return std::string(name);
}

} // namespace platform
