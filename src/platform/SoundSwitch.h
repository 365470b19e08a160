#pragma once

#include "platform/Sound.h"

namespace platform {

// Sounds on or off: off, no wave plays at all; nothing else changes.
class SoundSwitch final : public SoundPlayer {
public:
    SoundSwitch(SoundPlayer& player, bool on) : player_(player), on_(on) {}

    void play(const QString& fileName) override
    {
        if (on_)
            player_.play(fileName);
    }
    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }

private:
    SoundPlayer& player_;
    bool on_;
};

} // namespace platform
