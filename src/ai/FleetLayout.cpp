#include "ai/FleetLayout.h"

#include <array>

#include "model/Rules.h"
#include "platform/Random.h"

namespace ai {
namespace {

constexpr int kLast = model::kGridSize - 1;

struct Spot {
    int x, y;
    std::int16_t direction;
};

// Every cell of the ship on the outermost ring of the board.
bool alongAnEdge(const Spot& spot, int length)
{
    if (spot.direction == model::kHorizontal)
        return spot.y == 0 || spot.y == kLast || (length == 1 && (spot.x == 0 || spot.x == kLast));
    return spot.x == 0 || spot.x == kLast || (length == 1 && (spot.y == 0 || spot.y == kLast));
}

bool allowed(LayoutStyle style, const Spot& spot, int length)
{
    switch (style) {
    case LayoutStyle::Random: return true;
    case LayoutStyle::Edges: return length == 1 || alongAnEdge(spot, length);
    case LayoutStyle::Coast: return length <= 2 || alongAnEdge(spot, length);
    }
    return true;
}

bool place(LayoutStyle style, model::Grid& grid, model::Fleet& fleet, model::FleetSlot ship, platform::Random& random)
{
    std::array<Spot, 2 * model::kGridSize * model::kGridSize> spots;
    int found = 0;
    for (const std::int16_t direction : {model::kHorizontal, model::kVertical}) {
        if (ship.length == 1 && direction == model::kVertical)
            continue; // a single cell has one spot, not two
        for (int y = 0; y < model::kGridSize; ++y)
            for (int x = 0; x < model::kGridSize; ++x) {
                const Spot spot{x, y, direction};
                if (model::canPlaceShip(grid, x, y, direction, ship.length) && allowed(style, spot, ship.length))
                    spots[found++] = spot;
            }
    }
    if (found == 0)
        return false;
    const Spot& spot = spots[platform::drawBelow(random, found)];
    model::Ship& record = fleet.place(ship.slot);
    record.setValues(static_cast<std::int16_t>(spot.x), static_cast<std::int16_t>(spot.y),
                     static_cast<std::int16_t>(ship.length), spot.direction);
    model::writeShip(grid, record);
    return true;
}

bool tryLayout(LayoutStyle style, model::Grid& grid, model::Fleet& fleet, platform::Random& random)
{
    grid = model::Grid{};
    fleet = model::Fleet{};
    for (const model::FleetSlot& ship : model::kFleetOrder)
        if (!place(style, grid, fleet, ship, random))
            return false;
    return true;
}

} // namespace

void layOutFleet(LayoutStyle style, model::Grid& grid, model::Fleet& fleet, platform::Random& random)
{
    // An early ship can leave a later one no spot; the layout then begins again.
    // Every style leaves room almost always, and Random always in the end.
    for (int attempt = 0; attempt < 100; ++attempt)
        if (tryLayout(style, grid, fleet, random))
            return;
    while (!tryLayout(LayoutStyle::Random, grid, fleet, random)) {
    }
}

LayoutStyle drawHardStyle(platform::Random& random)
{
    // Half the games the long ships hug the edges, where a counting shooter looks
    // last; a quarter only the longest do; a quarter the fleet lies anywhere, so
    // that a search of the edges first pays for itself only half the time.
    const int draw = platform::drawBelow(random, 4);
    return draw < 2 ? LayoutStyle::Edges : draw == 2 ? LayoutStyle::Coast : LayoutStyle::Random;
}

} // namespace ai
