#pragma once

#include <QString>

namespace platform {

// Plays a wave file lying beside the program, by its file name ("bang.wav").
// Never waits, and a missing file or a missing sound device is silence, not an error.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& fileName) = 0;
};

} // namespace platform
