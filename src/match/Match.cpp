/*
 * A ship is kept twice, as a slot of a fleet and as values on a grid, and placing or removing one
 * changes both. The user's shot is marked in shotGrid_ and its result goes to answers_, from which
 * hits, sunk ships and the target view are read. The computer's shot lands on the user's own grid
 * and fleet, and its outcome goes back to the computer. Firing does not pass the move: the caller
 * does that with passTurn().
 */
#include "match/Match.h"

#include "model/Rules.h"

namespace match {

Match::Match(platform::Random& random) : random_(&random)
{
}

int Match::fleetCount(int length)
{
    // Four ships of length 1 down to one of length 4, ten in all; another length gives 0, so
    // placeShip() answers NoneLeft for it.
    return length >= 1 && length <= 4 ? 5 - length : 0;
}

int Match::shipsLeft(int length) const
{
    int left = fleetCount(length);
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot)
        if (const model::Ship* ship = ownFleet_.slot(slot); ship && ship->length == length)
            --left;
    return left;
}

Placement Match::placeShip(model::Cell head, int direction, int length)
{
    if (shipsLeft(length) <= 0)
        return Placement::NoneLeft;
    // Asked before the edge of the board, so a ship that both touches another and runs off is
    // Invalid, not OutOfBounds.
    if (!model::isClearOfShips(ownGrid_, head.x, head.y, direction, length))
        return Placement::Invalid;
    if (!model::fitsOnBoard(head.x, head.y, direction, length))
        return Placement::OutOfBounds;

    int slot = 1;
    while (ownFleet_.slot(slot))
        ++slot; // a ship is left to place, so a slot is free
    model::Ship& ship = ownFleet_.place(slot);
    ship.setValues(static_cast<std::int16_t>(head.x), static_cast<std::int16_t>(head.y),
                   static_cast<std::int16_t>(length), static_cast<std::int16_t>(direction));
    model::writeShip(ownGrid_, ship);
    return Placement::Placed;
}

std::optional<model::Ship> Match::removeShipAt(model::Cell cell)
{
    if (ownGrid_.at(cell.x, cell.y) == 0)
        return std::nullopt;
    const int slot = ownFleet_.slotWithHead(model::headSearch(ownGrid_, cell.x, cell.y));
    if (slot == 0)
        return std::nullopt;
    // Copied before the slot is released, because the cells to clear are still read from it.
    model::Ship ship = *ownFleet_.slot(slot);
    ownFleet_.release(slot);
    for (const model::Cell& covered : ship.cells())
        ownGrid_.set(covered.x, covered.y, 0);
    return ship;
}

void Match::startAgainstComputer(ai::Level level)
{
    mode_ = Mode::SinglePlayer;
    computer_ = ai::Computer(level);
    computer_.layOutFleet(computerGrid_, computerFleet_, *random_);
    opponentName_ = U"Computer";
}

void Match::startPlay()
{
    setTurn(true, false);
}

UserShot Match::fireAtComputer(model::Cell cell)
{
    aimAt(cell);
    if (!markShot(cell))
        return UserShot::AlreadyFired; // the user keeps the move
    const std::int16_t target = computerGrid_.at(cell.x, cell.y);
    // Values 1 to 4 are ship cells. Nothing here writes the shot into computerGrid_, so a ship
    // already hit can still be traced to its head.
    if (target <= 0 || target >= 5) {
        recordAnswer(cell, model::ShotOutcome::Miss);
        return UserShot::Miss;
    }
    const model::Cell head = model::headSearch(computerGrid_, cell.x, cell.y);
    bool sinks = false;
    for (int slot = 1; slot <= model::Fleet::kSlots; ++slot) {
        model::Ship* ship = computerFleet_.slot(slot);
        // cripple() counts a hit, so it stands last: the head comparisons keep it from the other
        // ships, and markShot() keeps one cell from counting twice.
        if (ship && ship->headX == head.x && ship->headY == head.y && ship->cripple())
            sinks = true;
    }
    // The last ship is recorded as Dead too; computerFleetSunk() tells that the game is won.
    recordAnswer(cell, sinks ? model::ShotOutcome::Dead : model::ShotOutcome::Wound);
    return sinks ? UserShot::Sinks : UserShot::Hit;
}

ComputerShot Match::computerShoots()
{
    // The computer learns the cell and the answer, never the ship it hit.
    const model::Cell cell = computer_.shoot(*random_);
    const model::ShotReport report = shotAtUser(cell);
    computer_.learn(cell, report.outcome, *random_);
    return {cell, report.outcome, report.shipLength()};
}

void Match::passTurn()
{
    // Both flags flip, so exactly one side has the move afterwards only if that was so before.
    setTurn(!yourMove_, !opponentsMove_);
}

void Match::setTurn(bool yours, bool opponents)
{
    yourMove_ = yours;
    opponentsMove_ = opponents;
}

bool Match::markShot(model::Cell cell)
{
    if (firedAt(cell))
        return false;
    shotGrid_.set(cell.x, cell.y, 1);
    return true;
}

model::ShotReport Match::shotAtUser(model::Cell cell)
{
    shotsAtUser_.set(cell.x, cell.y, 1);
    return model::applyShot(ownGrid_, ownFleet_, cell.x, cell.y);
}

void Match::recordAnswer(model::Cell cell, model::ShotOutcome outcome)
{
    // Written before the loop, or the last cell would fall back to 2. With hits at (3,5) and
    // (4,5), a Dead at (5,5) first makes it 2, then turns all three to 3.
    answers_.set(cell.x, cell.y, outcome == model::ShotOutcome::Miss ? 1 : 2);
    if (outcome == model::ShotOutcome::Dead || outcome == model::ShotOutcome::FleetSunk)
        for (const model::Cell& part : hitsInLineWith(cell))
            answers_.set(part.x, part.y, 3);
}

namespace {

int cellsWhere(const model::Grid& grid, bool (*counted)(std::int16_t))
{
    int count = 0;
    for (int x = 0; x < model::kGridSize; ++x)
        for (int y = 0; y < model::kGridSize; ++y)
            count += counted(grid.at(x, y)) ? 1 : 0;
    return count;
}

} // namespace

int Match::shotsFired() const
{
    // Counts marked cells, so a shot still waiting for its answer is included.
    return cellsWhere(shotGrid_, [](std::int16_t shot) { return shot != 0; });
}

int Match::hits() const
{
    return cellsWhere(answers_, [](std::int16_t answer) { return answer >= 2; });
}

std::vector<model::Cell> Match::sunkShipAt(model::Cell cell) const
{
    if (answers_.at(cell.x, cell.y) != 3)
        return {};
    return hitsInLineWith(cell);
}

std::vector<model::Cell> Match::hitsInLineWith(model::Cell cell) const
{
    // Ships are straight and never touch, so the hits that run on from a hit cell
    // across or down, without a gap, are the cells of one ship.
    std::vector<model::Cell> cells{cell};
    const auto isHit = [this](int x, int y) { return model::onBoard(x, y) && answers_.at(x, y) >= 2; };
    // The starting cell is taken unchecked; from it each direction runs until a cell is no hit.
    // isHit() tests the board first, so the walk never reads past the edge.
    for (const model::Cell step : {model::Cell{1, 0}, model::Cell{-1, 0}, model::Cell{0, 1}, model::Cell{0, -1}})
        for (int x = cell.x + step.x, y = cell.y + step.y; isHit(x, y); x += step.x, y += step.y)
            cells.push_back({x, y});
    return cells;
}

OwnCell Match::ownCell(model::Cell cell) const
{
    const std::int16_t value = ownGrid_.at(cell.x, cell.y);
    // Tested before the plain ship, since a burning cell is above 0 as well.
    if (value > 4)
        return OwnCell::BurningShip;
    if (value > 0)
        return OwnCell::Ship;
    return shotsAtUser_.at(cell.x, cell.y) ? OwnCell::Miss : OwnCell::Empty;
}

TargetCell Match::targetCell(model::Cell cell) const
{
    switch (answers_.at(cell.x, cell.y)) {
    case 1: return TargetCell::Miss;
    case 2: return TargetCell::Hit;
    case 3: return TargetCell::Sunk;
    // No answer recorded, which includes a shot fired but not yet answered.
    default: return TargetCell::Unknown;
    }
}

} // namespace match
