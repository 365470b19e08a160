#pragma once

#include <string>
#include <vector>

namespace assetgen {

constexpr int soundSampleRate = 22050;

struct Sound {
    std::string name;            // the wave file is <name>.wav
    std::vector<double> samples; // mono, in [-1, 1]
};

// The four sounds of the game: a gun firing and its shell bursting (bang), a shell
// falling into the sea (miss), a ship going down (sunk) and a ship being laid on
// the board (slap).
std::vector<Sound> makeSounds();

} // namespace assetgen
