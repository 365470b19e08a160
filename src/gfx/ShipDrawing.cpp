/*
 * Chooses the pictures that make up a ship and copies cell pictures onto a board image.
 * shipSprites gives all sections for drawShip, while sectionSprite gives a single one; both draw
 * on the same two section tables, which run from the head. Sprites hold pointers into the picture
 * set, so the set must outlive them.
 */
#include "gfx/ShipDrawing.h"

#include "gfx/BoardGeometry.h"
#include "model/Grid.h"
#include "platform/Blit.h"

namespace gfx {
namespace {

// Keeps the addresses of its arguments, so pass members of a picture set and never a temporary
// image.
Sprite sprite(const QImage& picture, const QImage& mask)
{
    return {&picture, &mask};
}

// Sections from the head, by length, for each way a ship can lie.
std::vector<Sprite> horizontalSections(const PictureSet& p, int length)
{
    const Sprite left = sprite(p.shipLeftEnd, p.shipLeftEndMask);
    const Sprite mid1 = sprite(p.shipMid1, p.shipMid1Mask);
    const Sprite mid2 = sprite(p.shipMid2, p.shipMid2Mask);
    const Sprite right = sprite(p.shipRightEnd, p.shipRightEndMask);
    // Length 1 is handled by the callers before they get here; any other length without a case
    // yields no sections.
    switch (length) {
    case 2: return {left, right};
    case 3: return {left, mid1, right};
    case 4: return {left, mid1, mid2, right};
    default: return {};
    }
}

// The caller supplies the middle of a three-cell ship, because whole ships and single sections use
// different pictures there.
std::vector<Sprite> verticalSections(const PictureSet& p, int length, const QImage& middleOfThree,
                                     const QImage& middleOfThreeMask)
{
    const Sprite up = sprite(p.shipUpEnd, p.shipUpEndMask);
    const Sprite mid2 = sprite(p.shipMid2Down, p.shipMid2DownMask);
    const Sprite mid1 = sprite(p.shipMid1Down, p.shipMid1DownMask);
    const Sprite down = sprite(p.shipDownEnd, p.shipDownEndMask);
    switch (length) {
    case 2: return {up, down};
    case 3: return {up, sprite(middleOfThree, middleOfThreeMask), down};
    // The second middle picture comes first here, the reverse of the horizontal order.
    case 4: return {up, mid2, mid1, down};
    default: return {};
    }
}

} // namespace

std::vector<Sprite> shipSprites(const PictureSet& pictures, int length, int direction)
{
    // Tested before the direction, so a one-cell ship has its picture whatever its direction value
    // is.
    if (length == 1)
        return {sprite(pictures.shipSingleHor, pictures.shipSingleHorMask)};
    if (direction == model::kHorizontal)
        return horizontalSections(pictures, length);
    if (direction == model::kVertical)
        return verticalSections(pictures, length, pictures.shipMid1Down, pictures.shipMid1DownMask);
    return {};
}

Sprite sectionSprite(const PictureSet& pictures, int length, int direction, int section)
{
    std::vector<Sprite> sections;
    // The section number is not looked at for a one-cell ship.
    if (length == 1)
        return sprite(pictures.shipSingleHor, pictures.shipSingleHorMask);
    if (direction == model::kHorizontal)
        sections = horizontalSections(pictures, length);
    else
        sections = verticalSections(pictures, length, pictures.shipMid2Down, pictures.shipMid2DownMask);
    // Sections count from 1. An unknown length leaves the list empty, so every number fails here
    // and the result is a sprite that tests false.
    if (section < 1 || section > static_cast<int>(sections.size()))
        return {};
    return sections[section - 1];
}

void drawShip(platform::Canvas& board, const PictureSet& pictures, const model::Ship& ship)
{
    const std::vector<Sprite> sections = shipSprites(pictures, ship.length, ship.direction);
    const std::vector<model::Cell> cells = ship.cells();
    // Stops at the shorter list, so a ship without pictures draws nothing. Cell k takes section k,
    // which needs ship.cells() to run from the head as well; a cell at (3, 4) lands at pixel (90,
    // 120).
    for (std::size_t k = 0; k < sections.size() && k < cells.size(); ++k)
        platform::maskedCopy(board, kCellPixels * cells[k].x, kCellPixels * cells[k].y, kCellPixels, kCellPixels,
                             *sections[k].mask, *sections[k].picture, 0, 0);
}

void fillBoard(platform::Canvas& board, const QImage& cellPicture)
{
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y)
            putCell(board, x, y, cellPicture);
}

void putCell(platform::Canvas& board, int x, int y, const QImage& cellPicture)
{
    // The size copied is the picture's own, not kCellPixels, so a larger picture would spill into
    // the neighbouring cells.
    platform::plainCopy(board, kCellPixels * x, kCellPixels * y, cellPicture.width(), cellPicture.height(),
                        cellPicture, 0, 0);
}

} // namespace gfx
