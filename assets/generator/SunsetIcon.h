#pragma once

#include "Raster.h"

#include <array>

namespace assetgen {

// The program's icon: a dark warship against an orange sunset over blue water.
// Its art is laid out on the window icon's 31 x 31 pixels and scales whole to any size.
constexpr int windowIconSize = 31;
QImage sunsetIcon(int size);

// The sizes desktops look for in the hicolor icon theme.
constexpr std::array desktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at each desktop size, named "harrowtide-<size>".
PictureList makeDesktopIcons();

} // namespace assetgen
