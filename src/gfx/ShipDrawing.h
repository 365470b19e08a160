#pragma once

#include <QImage>
#include <vector>

#include "gfx/PictureSet.h"
#include "gfx/Sprite.h"
#include "model/Ship.h"
#include "platform/Canvas.h"

namespace gfx {

// The section pictures of a whole intact ship, from its head; empty when the
// ship has no picture (a length outside 1..4, or a longer ship whose direction
// is neither horizontal nor vertical).
std::vector<Sprite> shipSprites(const PictureSet& pictures, int length, int direction);

// The picture of one section of a ship, as a burning cell shows it. Any
// direction but horizontal counts as vertical here, and the middle of a vertical
// three-cell ship is the mirror image of what shipSprites draws there.
Sprite sectionSprite(const PictureSet& pictures, int length, int direction, int section);

// Masked copies of the ship's sections onto a 300 x 300 board image.
void drawShip(platform::Canvas& board, const PictureSet& pictures, const model::Ship& ship);

// Plain copies of one cell picture onto every cell of a board image.
void fillBoard(platform::Canvas& board, const QImage& cellPicture);

// A plain copy of one cell picture onto cell (x, y) of a board image.
void putCell(platform::Canvas& board, int x, int y, const QImage& cellPicture);

} // namespace gfx
