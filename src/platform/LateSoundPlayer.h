#pragma once

#include <functional>
#include <memory>

#include "platform/Sound.h"

namespace platform {

// Plays through a player that is made when it is first needed: at load(), which
// the program calls once its first frame is out, or at the first play(),
// whichever comes first. It is made once; a sound asked for before it exists is
// played as soon as it does, never dropped. A player that cannot be made
// (nullptr) means silence.
class LateSoundPlayer final : public SoundPlayer {
public:
    using Make = std::function<std::unique_ptr<SoundPlayer>()>;
    explicit LateSoundPlayer(Make make);
    ~LateSoundPlayer() override;

    void load();
    void play(const QString& fileName) override;

private:
    Make make_;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace platform
