#pragma once

#include "Raster.h"

namespace assetgen {

// The radar strip with its masks, and the scope's picture before the sweep starts turning.
PictureList makeRadarPictures();

} // namespace assetgen
