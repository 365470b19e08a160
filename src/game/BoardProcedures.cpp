// The window's board procedures: the rules and whole-fleet tests on its own
// boards, and the drawing of boards and ships onto its surfaces.
#include "game/frmMain.h"

#include "gfx/ShipDrawing.h"
#include "model/Rules.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

bool frmMain::checkValidity(int x, int y, int dir, int mark) const
{
    return model::checkValidity(playerGrid, x, y, dir, mark);
}

void frmMain::setComputerShips()
{
    model::setComputerShips(computerGrid, computerShips, services_.random);
}

bool frmMain::allSet() const
{
    return playerShips.allSet();
}

bool frmMain::isOver() const
{
    return playerShips.allDead();
}

bool frmMain::isOverComp() const
{
    return computerShips.allDead();
}

void frmMain::drawField()
{
    gfx::fillBoard(ui.field1->image(), pictures.tile);
    ui.field1->refresh();
    ui.field1->show();
}

void frmMain::drawWater()
{
    gfx::fillBoard(ui.field1->image(), pictures.water);
    gfx::fillBoard(ui.field2->image(), pictures.tile);
    ui.field1->refresh();
    ui.field2->refresh();
}

void frmMain::drawShips()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::shipClass* ship = playerShips.slot(slot))
            drawShip(*ship);
}

void frmMain::drawRemainComp()
{
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::shipClass* ship = computerShips.slot(slot); ship && !ship->isDead())
            drawShip2(*ship);
}

void frmMain::drawShip(const model::shipClass& ship)
{
    gfx::drawShip(ui.field1->image(), pictures, ship);
    ui.field1->refresh();
}

void frmMain::drawShip2(const model::shipClass& ship)
{
    gfx::drawShip(ui.field2->image(), pictures, ship);
    ui.field2->refresh();
}

gfx::Sprite frmMain::getBackImage(int x, int y) const
{
    const model::shipClass* ship = playerShips.shipWithHead(model::headSearch(playerGrid, x, y));
    if (!ship)
        return {};
    return gfx::sectionSprite(pictures, ship->length, ship->direction,
                              ship->sectionNumber(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

void frmMain::fireAnim_Timer()
{
    if (!fireSpots.tick(*ui.field1, pictures))
        ui.fireAnim->setEnabled(false);
}

void frmMain::radarAnim_Timer()
{
    radarSweep.tick(*ui.radarPic, pictures);
}

} // namespace game
