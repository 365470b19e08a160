#pragma once

#include "Raster.h"

namespace assetgen {

// The pictures of the window itself: icon, gun-sight pointer, the ship side views
// of the placement panel, the confirm button's face and the banner.
PictureList makeWindowPictures();

} // namespace assetgen
