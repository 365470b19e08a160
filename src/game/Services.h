#pragma once

#include <functional>
#include <string>

#include "net/Link.h"

namespace platform {
class Dialogs;
class Lifetime;
class Random;
class SoundPlayer;
} // namespace platform

namespace game {

// The window's side effects, behind seams: the program passes the real ones,
// tests pass scripted or recording ones.
struct Services {
    platform::Dialogs& dialogs;
    platform::SoundPlayer& sound;
    platform::Random& random;
    platform::Lifetime& lifetime;
    std::function<std::string()> userName;
    // How this side speaks the wire; tests shorten the times.
    net::LinkSettings wire{};
};

} // namespace game
