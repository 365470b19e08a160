/*
 * Checks which section pictures make up a ship and how they land on a 300 x 300 board of 30-pixel
 * cells. The first two tests compare picture addresses with tables, once for a whole ship and once
 * for a single section. The other two draw with drawShip and compare regions of the board with
 * what was there before or with a cell put together by hand. Expected pictures and drawn ones come
 * from the same shared PictureSet, which is what makes comparing addresses meaningful.
 */
#include <gtest/gtest.h>

#include "gfx/ShipDrawing.h"
#include "model/Ship.h"
#include "platform/Blit.h"
#include "support/QtPrinters.h"

namespace {

const gfx::PictureSet& pictures()
{
    return gfx::PictureSet::shared();
}

// Keeps the addresses in drawing order, so a comparison covers the choice of pictures, their
// number and their order.
std::vector<const QImage*> picturesOf(const std::vector<gfx::Sprite>& sprites)
{
    std::vector<const QImage*> result;
    for (const gfx::Sprite& sprite : sprites)
        result.push_back(sprite.picture);
    return result;
}

platform::Canvas board(const QImage& cell)
{
    platform::Canvas image(QSize(300, 300), Qt::white);
    gfx::fillBoard(image, cell);
    return image;
}

} // namespace

TEST(ShipDrawing, SectionsFromTheHeadByLengthAndDirection)
{
    const gfx::PictureSet& p = pictures();
    struct Case {
        int length, direction;
        std::vector<const QImage*> expected;
    };
    // Length 1 gives the same picture for any direction, even the unknown 41. A longer ship with
    // that direction gives an empty list, as do lengths 0 and 5.
    const Case cases[] = {
        {1, model::kHorizontal, {&p.shipSingleHor}},
        {1, model::kVertical, {&p.shipSingleHor}},
        {1, 41, {&p.shipSingleHor}},
        {2, model::kHorizontal, {&p.shipLeftEnd, &p.shipRightEnd}},
        {3, model::kHorizontal, {&p.shipLeftEnd, &p.shipMid1, &p.shipRightEnd}},
        {4, model::kHorizontal, {&p.shipLeftEnd, &p.shipMid1, &p.shipMid2, &p.shipRightEnd}},
        {2, model::kVertical, {&p.shipUpEnd, &p.shipDownEnd}},
        {3, model::kVertical, {&p.shipUpEnd, &p.shipMid1Down, &p.shipDownEnd}},
        {4, model::kVertical, {&p.shipUpEnd, &p.shipMid2Down, &p.shipMid1Down, &p.shipDownEnd}},
        {3, 41, {}},
        {5, model::kHorizontal, {}},
        {0, model::kHorizontal, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picturesOf(gfx::shipSprites(p, c.length, c.direction)), c.expected)
            << c.length << " " << c.direction;
}

TEST(ShipDrawing, BurningSectionPicturesDifferOnlyInTheMiddleOfAVerticalCruiser)
{
    const gfx::PictureSet& p = pictures();
    struct Case {
        int length, direction, section;
        const QImage* expected;
        const QImage* mask;
    };
    // Sections count from 1 at the head. The middle of a vertical ship of three is shipMid2Down
    // here, while shipSprites gives shipMid1Down. Length 1 ignores the section number, so 7 still
    // finds its picture; otherwise a section or length out of range leaves both pointers null.
    const Case cases[] = {
        {4, model::kHorizontal, 2, &p.shipMid1, &p.shipMid1Mask},
        {4, model::kVertical, 3, &p.shipMid1Down, &p.shipMid1DownMask},
        {3, model::kVertical, 2, &p.shipMid2Down, &p.shipMid2DownMask},
        {3, 41, 2, &p.shipMid2Down, &p.shipMid2DownMask}, // any code but 39 counts as vertical
        {1, model::kVertical, 7, &p.shipSingleHor, &p.shipSingleHorMask},
        {3, model::kHorizontal, 4, nullptr, nullptr},
        {2, model::kHorizontal, 0, nullptr, nullptr},
        {5, model::kHorizontal, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const gfx::Sprite sprite = gfx::sectionSprite(p, c.length, c.direction, c.section);
        EXPECT_EQ(sprite.picture, c.expected) << c.length << " " << c.direction << " " << c.section;
        EXPECT_EQ(sprite.mask, c.mask);
    }
}

TEST(ShipDrawing, DrawsOverWhatIsThereAndNothingForAnUnknownDirection)
{
    const gfx::PictureSet& p = pictures();
    platform::Canvas image = board(p.water);
    // Taken before anything is drawn, as the reference for both halves of the test.
    const QImage water = image.copy();

    model::Ship odd;
    odd.setValues(2, 2, 3, 41);
    gfx::drawShip(image, p, odd);
    EXPECT_EQ(image, water);

    model::Ship single;
    single.setValues(9, 9, 1, model::kVertical);
    gfx::drawShip(image, p, single);
    // The expected cell is built without drawShip, from one water cell and the single ship's mask
    // and picture. Head (9, 9) puts it at pixel 270, 270.
    QImage expected = p.water.copy();
    platform::maskedCopy(expected, 0, 0, 30, 30, p.shipSingleHorMask, p.shipSingleHor, 0, 0);
    EXPECT_EQ(image.copy(270, 270, 30, 30), expected);
    EXPECT_EQ(image.copy(0, 0, 270, 300), water.copy(0, 0, 270, 300));
}

TEST(ShipDrawing, ShipsReachingPastTheBoardAreClipped)
{
    const gfx::PictureSet& p = pictures();
    platform::Canvas image = board(p.tile);
    model::Ship ship;
    // From column 8 four sections need columns 8 to 11, or pixels 240 to 359, so the last two fall
    // beyond the board's 300.
    ship.setValues(8, 9, 4, model::kHorizontal); // a peer may name any head
    gfx::drawShip(image, p, ship);
    // The part on the board must still appear: a ship that reaches over the edge is cut off there,
    // not left out. The rows above it must stay as they were.
    EXPECT_NE(image.copy(240, 270, 30, 30), p.tile);
    EXPECT_EQ(image.copy(0, 0, 300, 270), board(p.tile).copy(0, 0, 300, 270));
}
