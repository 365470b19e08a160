#include "gfx/FireSpots.h"

#include <stdexcept>

#include "gfx/BoardGeometry.h"
#include "platform/Blit.h"
#include "platform/Surface.h"

namespace gfx {
namespace {

constexpr int kFireFrames = 19;
constexpr int kRadarPitch = 75;
constexpr int kRadarTicksPerTurn = 19;

} // namespace

FireSpot& FireSpots::entry(int n)
{
    if (n < 1 || n > kEntries)
        throw std::out_of_range("no burning-cell entry " + std::to_string(n));
    return entries_[n - 1];
}

const FireSpot& FireSpots::entry(int n) const
{
    return const_cast<FireSpots*>(this)->entry(n);
}

bool FireSpots::take(int x, int y, std::int16_t burning, Sprite section)
{
    if (nextFireSpot > kEntries)
        return false;
    FireSpot& spot = entry(nextFireSpot);
    spot.frame = 0;
    spot.burning = burning;
    spot.x = static_cast<std::int16_t>(x);
    spot.y = static_cast<std::int16_t>(y);
    if (section) {
        spot.backImage = section.picture;
        spot.backImageMask = section.mask;
    }
    ++nextFireSpot;
    return true;
}

bool FireSpots::tick(platform::Surface& field, const PictureSet& pictures)
{
    // The flames first, on top of the sections the last tick restored.
    for (FireSpot& spot : entries_) {
        if (spot.burning == 0)
            break;
        platform::maskedCopy(field.image(), kCellPixels * spot.x, kCellPixels * spot.y, kCellPixels, kCellPixels,
                             pictures.fireMask, pictures.fire, kCellPixels * spot.frame, 0);
        spot.frame = static_cast<std::int16_t>((spot.frame + 1) % kFireFrames);
    }
    if (entries_.back().burning != 0)
        return false;
    field.refresh();
    // Then the sections again, off screen, so the next flame frame is drawn over
    // a clean hull rather than over the last one.
    for (const FireSpot& spot : entries_) {
        if (spot.burning == 0)
            break;
        if (spot.backImage && spot.backImageMask)
            platform::maskedCopy(field.image(), kCellPixels * spot.x, kCellPixels * spot.y, kCellPixels, kCellPixels,
                                 *spot.backImageMask, *spot.backImage, 0, 0);
    }
    return true;
}

void RadarSweep::tick(platform::Surface& radar, const PictureSet& pictures)
{
    // Frames 8 and up lie beyond the strip: the copy draws nothing and the scope rests.
    platform::maskedCopy(radar.image(), 0, 0, kRadarPitch, kRadarPitch, pictures.radarMask, pictures.radar,
                         kRadarPitch * radarFrame, 0);
    ++radarFrame;
    radar.refresh();
    if (radarFrame == kRadarTicksPerTurn)
        radarFrame = 0;
}

} // namespace gfx
