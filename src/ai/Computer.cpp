/*
 * Passes each call to whichever of three shooters the variant holds, picked from the level at
 * construction. A turn is shoot, then learn with the cell that shoot returned and the answer to
 * it. The fleet's layout depends on the level alone and touches no shooter.
 */
#include "ai/Computer.h"

#include "ai/FleetLayout.h"
#include "model/Rules.h"
#include "platform/Random.h"

namespace ai {
namespace {

std::variant<EasyAim, ComputerAim, HardAim> shooterFor(Level level)
{
    switch (level) {
    case Level::Easy: return EasyAim{};
    case Level::Normal: return ComputerAim{};
    case Level::Hard: return HardAim{};
    }
    // Reached only by a value outside the enumerators, which then gets Normal's shooter.
    return ComputerAim{};
}

} // namespace

Computer::Computer(Level level) : level_(level), shooter_(shooterFor(level))
{
}

void Computer::layOutFleet(model::Grid& grid, model::Fleet& fleet, platform::Random& random) const
{
    if (level_ == Level::Hard)
        ai::layOutFleet(drawHardStyle(random), grid, fleet, random);
    else
        model::setComputerShips(grid, fleet, random);
}

model::Cell Computer::shoot(platform::Random& random)
{
    // The lambda is compiled for each alternative, so every shooter must offer takeShot(random)
    // and return the same type, model::Cell.
    return std::visit([&random](auto& shooter) { return shooter.takeShot(random); }, shooter_);
}

void Computer::learn(model::Cell cell, model::ShotOutcome outcome, platform::Random& random)
{
    // Only Normal's shooter draws as it learns (its next shot, after a sinking).
    if (ComputerAim* aim = std::get_if<ComputerAim>(&shooter_))
        aim->learn(cell, outcome, random);
    else if (EasyAim* easy = std::get_if<EasyAim>(&shooter_))
        easy->learn(cell, outcome);
    else
        std::get<HardAim>(shooter_).learn(cell, outcome);
}

const Sea* Computer::sea() const
{
    if (const EasyAim* easy = std::get_if<EasyAim>(&shooter_))
        return &easy->sea();
    if (const HardAim* hard = std::get_if<HardAim>(&shooter_))
        return &hard->sea();
    return nullptr;
}

} // namespace ai
