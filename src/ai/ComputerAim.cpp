#include "ai/ComputerAim.h"

#include <stdexcept>

#include "model/Rules.h"
#include "platform/Random.h"

namespace ai {
namespace {

constexpr int kLastLine = model::kGridSize - 1;

bool onBorder(model::Cell cell)
{
    return cell.x == 0 || cell.y == 0 || cell.x == kLastLine || cell.y == kLastLine;
}

model::Cell shifted(model::Cell cell, model::Cell by, int times = 1)
{
    return {cell.x + times * by.x, cell.y + times * by.y};
}

constexpr model::Cell kRightward{1, 0};
constexpr model::Cell kDownward{0, 1};

} // namespace

model::Cell ComputerAim::takeShot(platform::Random& random)
{
    model::Cell cell{nextShotX, nextShotY};
    if (nextShotX == -1) {
        const std::optional<model::Cell> drawn = drawUnknownCell(random);
        if (!drawn)
            throw std::logic_error("the computer has no unknown cell left to fire at");
        cell = *drawn;
    }
    aimGrid.set(cell.x, cell.y, kKnown);
    return cell;
}

void ComputerAim::learnMiss()
{
    aimAt(firstCellHolding(kCandidate));
}

void ComputerAim::learnHit(model::Cell cell, const model::Ship& ship, bool sunk,
                           platform::Random& random)
{
    aimGrid.set(cell.x, cell.y, kHit);
    if (!sunk) {
        markNeighbours(cell);
        aimAt(firstCellHolding(kCandidate));
        return;
    }
    writeOffBox(ship);
    // The box has cleared every candidate, so the next shot is a random one; it is
    // drawn now and fired at next turn without a new draw.
    aimAt(drawUnknownCell(random));
}

void ComputerAim::learn(model::Cell cell, model::ShotOutcome outcome, platform::Random& random)
{
    switch (outcome) {
    case model::ShotOutcome::Miss: learnMiss(); return;
    case model::ShotOutcome::Wound: learnHit(cell, model::Ship{}, false, random); return;
    case model::ShotOutcome::Dead: learnHit(cell, sunkShipThrough(cell), true, random); return;
    case model::ShotOutcome::FleetSunk: return;
    }
}

model::Ship ComputerAim::sunkShipThrough(model::Cell cell) const
{
    const auto isHit = [this](model::Cell c) { return model::onBoard(c.x, c.y) && holds(c, kHit); };
    model::Cell head = cell;
    model::Cell tail = cell;
    for (const model::Cell step : {kRightward, kDownward}) {
        while (isHit(shifted(head, step, -1)))
            head = shifted(head, step, -1);
        while (isHit(shifted(tail, step)))
            tail = shifted(tail, step);
    }
    const bool vertical = tail.y > head.y;
    model::Ship ship;
    ship.setValues(static_cast<std::int16_t>(head.x), static_cast<std::int16_t>(head.y),
                   static_cast<std::int16_t>(1 + (tail.x - head.x) + (tail.y - head.y)),
                   vertical ? model::kVertical : model::kHorizontal);
    return ship;
}

bool ComputerAim::holds(model::Cell cell, std::int16_t value) const
{
    return aimGrid.at(cell.x, cell.y) == value;
}

std::optional<model::Cell> ComputerAim::firstCellHolding(std::int16_t value) const
{
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y)
            if (aimGrid.at(x, y) == value)
                return model::Cell{x, y};
    return std::nullopt;
}

std::optional<model::Cell> ComputerAim::drawUnknownCell(platform::Random& random) const
{
    // While a ship is afloat an unknown cell exists here: draws happen only when no
    // candidate is left or right after a sinking, and then every unhit cell of a ship
    // afloat reads 0, since only water, hits and sunk ships are ever marked 1 or 2.
    // Once the last ship is down the board may be used up, and the redraw below
    // would never end.
    if (!firstCellHolding(kUnknown))
        return std::nullopt;
    model::Cell cell;
    do {
        cell.x = platform::drawBelow(random, model::kGridSize);
        cell.y = platform::drawBelow(random, model::kGridSize);
    } while (!holds(cell, kUnknown));
    return cell;
}

void ComputerAim::aimAt(std::optional<model::Cell> cell)
{
    nextShotX = static_cast<std::int16_t>(cell ? cell->x : -1);
    nextShotY = static_cast<std::int16_t>(cell ? cell->y : -1);
}

void ComputerAim::markNeighbours(model::Cell hit)
{
    const model::Cell left = shifted(hit, kRightward, -1);
    const model::Cell right = shifted(hit, kRightward);
    const model::Cell above = shifted(hit, kDownward, -1);
    const model::Cell below = shifted(hit, kDownward);
    // A hit inside the border has all four neighbours on the board.
    const auto atLeastHit = [this](model::Cell cell) { return aimGrid.at(cell.x, cell.y) >= kHit; };
    if (onBorder(hit)
        || !(atLeastHit(left) || atLeastHit(right) || atLeastHit(above) || atLeastHit(below)))
        markAroundFirstHit(hit);
    else if (holds(left, kHit) || holds(right, kHit))
        followLine(hit, kRightward);
    else if (holds(above, kHit) || holds(below, kHit))
        followLine(hit, kDownward);
}

void ComputerAim::markAroundFirstHit(model::Cell hit)
{
    for (const model::Cell step : {kRightward, kDownward})
        for (const int side : {-1, 1}) {
            const model::Cell cell = shifted(hit, step, side);
            if (model::onBoard(cell.x, cell.y) && !holds(cell, kKnown) && !holds(cell, kHit))
                aimGrid.set(cell.x, cell.y, kCandidate);
        }
}

// `hit` lies inside the border, so all eight cells around it are on the board.
void ComputerAim::followLine(model::Cell hit, model::Cell step)
{
    const model::Cell behind = shifted(hit, step, -1);
    const model::Cell ahead = shifted(hit, step);
    // The end away from the earlier hit is tried next, even if it was known before.
    const model::Cell next = holds(behind, kHit) ? ahead : behind;
    aimGrid.set(next.x, next.y, kCandidate);

    // The line tells the ship's direction, so the cells beside it are water.
    const model::Cell across{step.y, step.x};
    for (const model::Cell alongLine : {behind, hit, ahead})
        for (const int side : {-1, 1}) {
            const model::Cell water = shifted(alongLine, across, side);
            aimGrid.set(water.x, water.y, kKnown);
        }
}

void ComputerAim::writeOffBox(const model::Ship& ship)
{
    const model::CellBox box = model::neighbourhood(ship.headX, ship.headY, ship.direction, ship.length);
    for (int x = box.firstX; x <= box.lastX; ++x)
        for (int y = box.firstY; y <= box.lastY; ++y)
            aimGrid.set(x, y, kKnown);
}

} // namespace ai
