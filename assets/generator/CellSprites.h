#pragma once

#include "Raster.h"

namespace assetgen {

// The 30 x 30 board pictures: tile, water, the miss and hit marks, and the ship
// sections with their masks.
PictureList makeCellPictures();

} // namespace assetgen
