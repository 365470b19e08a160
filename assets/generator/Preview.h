#pragma once

#include "Raster.h"

#include <string>

namespace assetgen {

// Contact sheets for looking at the art as the game will show it: ships
// assembled on both kinds of board, the animations frame by frame, the window
// pictures enlarged. Written as PNG files into `directory`.
void writePreviews(const PictureList& pictures, const std::string& directory);

} // namespace assetgen
