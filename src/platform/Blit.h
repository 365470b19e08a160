#pragma once

#include <QImage>

namespace platform {

// The two copies every board, preview and radar picture is drawn with. Both work
// on 32-bit RGB pictures taken as bit patterns and clip on both sides: only the
// part of the source rectangle that lies inside the source picture is copied,
// and the target under the rest is left as it was. Neither shows anything on
// screen; the caller refreshes the surface.

// target rectangle := source rectangle
void plainCopy(QImage& target, int x, int y, int width, int height,
               const QImage& source, int sx, int sy);

// target := (target AND mask) OR sprite: the sprite's opaque pixels (black in the
// mask) replace the target; where the mask is white the target stays.
void maskedCopy(QImage& target, int x, int y, int width, int height,
                const QImage& mask, const QImage& sprite, int sx, int sy);

} // namespace platform
