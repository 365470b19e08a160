#pragma once

#include "Raster.h"

namespace assetgen {

// The animation strips of the boards: burning cell (fire), explosion (hit) and splash (waterAnim).
PictureList makeEffectStrips();

} // namespace assetgen
