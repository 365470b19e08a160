#pragma once

#include <QImage>
#include <QRect>

#include "platform/Canvas.h"

namespace platform {

// The two copies every board, preview and radar picture is drawn with. Both work
// on 32-bit RGB pictures taken as bit patterns and clip on both sides: only the
// part of the source rectangle that lies inside the source picture is copied,
// and the target under the rest is left as it was. Each returns the rectangle
// of the target it wrote (empty when it wrote nothing); on a canvas that
// rectangle is remembered for the next refresh. Neither shows anything on screen.

// target rectangle := source rectangle
QRect plainCopy(QImage& target, int x, int y, int width, int height, const QImage& source, int sx, int sy);
void plainCopy(Canvas& target, int x, int y, int width, int height, const QImage& source, int sx, int sy);

// target := (target AND mask) OR sprite: the sprite's opaque pixels (black in the
// mask) replace the target; where the mask is white the target stays.
QRect maskedCopy(QImage& target, int x, int y, int width, int height,
                 const QImage& mask, const QImage& sprite, int sx, int sy);
void maskedCopy(Canvas& target, int x, int y, int width, int height,
                const QImage& mask, const QImage& sprite, int sx, int sy);

} // namespace platform
