#pragma once

namespace gfx {

// A board is 10 x 10 cells of 30 x 30 pixels, edge to edge: cell (x, y) covers
// the pixels from (30x, 30y). The board's lines are part of the cell pictures.
constexpr int kCellPixels = 30;
constexpr int kBoardPixels = 300;

} // namespace gfx
