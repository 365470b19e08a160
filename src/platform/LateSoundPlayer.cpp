/*
 * Holds a maker function until the first load() or play(), then hands each sound to the player it
 * made, if any.
 */
#include "platform/LateSoundPlayer.h"

#include <utility>

namespace platform {

LateSoundPlayer::LateSoundPlayer(Make make) : make_(std::move(make)) {}

LateSoundPlayer::~LateSoundPlayer() = default;

void LateSoundPlayer::load()
{
    if (!make_)
        return;
    const Make make = std::exchange(make_, nullptr); // once, even when it fails
    player_ = make();
}

void LateSoundPlayer::play(const QString& fileName)
{
    load();
    if (player_)
        player_->play(fileName);
}

} // namespace platform
