#include "game/CellDescriptions.h"

namespace game {

QString describe(match::OwnCell cell)
{
    switch (cell) {
    case match::OwnCell::Empty: return "empty";
    case match::OwnCell::Ship: return "ship";
    case match::OwnCell::Miss: return "miss";
    case match::OwnCell::BurningShip: return "burning ship";
    }
    return {};
}

QString describe(match::TargetCell cell)
{
    switch (cell) {
    case match::TargetCell::Unknown: return "unknown";
    case match::TargetCell::Miss: return "miss";
    case match::TargetCell::Hit: return "hit";
    case match::TargetCell::Sunk: return "sunk";
    }
    return {};
}

} // namespace game
