/*
 * Advances the running explosions and splashes by one frame per tick. Both kinds go through
 * tickAll, which draws and refreshes, takes out the finished ones, puts the end picture on their
 * cells and returns them to the caller. The kinds differ in list, frame count, end picture and way
 * of copying.
 */
#include "gfx/ShotAnimations.h"

#include <algorithm>

#include "gfx/BoardGeometry.h"
#include "gfx/ShipDrawing.h"
#include "platform/Blit.h"
#include "platform/Surface.h"

namespace gfx {
namespace {

// Wider than the 30 pixels copied: frame 18 starts at 576 and the copy ends before column 606 of
// 608.
constexpr int kExplosionPitch = 32;

// Draws the next frame of every animation in `running`; those that showed their
// last one leave the list with `endPicture` on their cell.
template <typename DrawFrame>
std::vector<ShotAnimation> tickAll(std::vector<ShotAnimation>& running, int frames, platform::Surface& board,
                                   const QImage& endPicture, DrawFrame drawFrame)
{
    // The frame is drawn with its old number and then counted up, so afterwards it equals the
    // number of frames shown.
    for (ShotAnimation& animation : running)
        drawFrame(board.image(), kCellPixels * animation.x, kCellPixels * animation.y, animation.frame++);
    // Shows the last frame before the end picture replaces it in the image below.
    board.refresh();
    std::vector<ShotAnimation> finished;
    std::erase_if(running, [&](const ShotAnimation& animation) {
        // A splash draws frames 0 to 3; after the fourth tick its frame is 4, no longer below the
        // limit, and it leaves.
        if (animation.frame < frames)
            return false;
        finished.push_back(animation);
        return true;
    });
    for (const ShotAnimation& animation : finished)
        putCell(board.image(), animation.x, animation.y, endPicture);
    if (!finished.empty())
        board.refresh();
    return finished;
}

} // namespace

std::vector<ShotAnimation> ShotAnimations::tickExplosions(platform::Surface& board, const PictureSet& pictures)
{
    return tickAll(explosions_, kExplosionFrames, board, pictures.shipDead,
                   [&](platform::Canvas& image, int left, int top, int frame) {
                       platform::maskedCopy(image, left, top, kCellPixels, kCellPixels, pictures.hitMask, pictures.hit,
                                            kExplosionPitch * frame, 0);
                   });
}

std::vector<ShotAnimation> ShotAnimations::tickSplashes(platform::Surface& board, const PictureSet& pictures)
{
    return tickAll(splashes_, kSplashFrames, board, pictures.waterMiss, [&](platform::Canvas& image, int left, int top, int frame) {
        platform::plainCopy(image, left, top, kCellPixels, kCellPixels, pictures.waterAnim, kCellPixels * frame, 0);
    });
}

} // namespace gfx
