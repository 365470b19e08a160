#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "net/Link.h"

namespace platform {
class Dialogs;
class GameDiscovery;
class Lifetime;
class Random;
class SoundPlayer;
} // namespace platform

namespace game {

class GameRecordFile;
class RememberedChoices;

// Milliseconds of the system's steady clock.
inline std::chrono::milliseconds steadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// The window's side effects, behind seams: the program passes the real ones,
// tests pass scripted or recording ones. The seams are never null; they are
// pointers so that a copy may put one of its own in place of one of them (the
// window's switchable sounds, a game's own lifetime).
struct Services {
    platform::Dialogs* dialogs;
    platform::SoundPlayer* sound;
    platform::Random* random;
    platform::Lifetime* lifetime;
    std::function<std::string()> userName;
    // How this side speaks the wire; tests shorten the times.
    net::LinkSettings wire{};
    // A steady clock for the wire's timing; tests may wind it on by hand.
    std::function<std::chrono::milliseconds()> clock = steadyClock;
    // The game's port; tests use a free one.
    std::uint16_t port = 1234;
    // What the program remembers between runs; none in most tests.
    RememberedChoices* remembered = nullptr;
    // The record of every game, kept across runs; none in most tests.
    GameRecordFile* record = nullptr;
    // Games announced and found on the local network; none in most tests, which
    // must never reach the machine's own network.
    platform::GameDiscovery* discovery = nullptr;
};

} // namespace game
