#pragma once

#include <QImage>

namespace assetgen {

// The window's 704 x 480 background: grey warships at sea under a cloudy blue sky.
QImage seascape();

} // namespace assetgen
