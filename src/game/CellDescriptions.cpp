/*
 * Puts the state of a cell into translated words, with one overload for the user's own board and
 * one for what is known of the opponent's.
 */
#include "game/CellDescriptions.h"

#include <QCoreApplication>

namespace game {

QString describe(match::OwnCell cell)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new one.
    switch (cell) {
    case match::OwnCell::Empty: return QCoreApplication::translate("CellDescriptions", "empty");
    case match::OwnCell::Ship: return QCoreApplication::translate("CellDescriptions", "ship");
    case match::OwnCell::Miss: return QCoreApplication::translate("CellDescriptions", "miss");
    case match::OwnCell::BurningShip: return QCoreApplication::translate("CellDescriptions", "burning ship");
    }
    return {};
}

QString describe(match::TargetCell cell)
{
    switch (cell) {
    case match::TargetCell::Unknown: return QCoreApplication::translate("CellDescriptions", "unknown");
    case match::TargetCell::Miss: return QCoreApplication::translate("CellDescriptions", "miss");
    case match::TargetCell::Hit: return QCoreApplication::translate("CellDescriptions", "hit");
    case match::TargetCell::Sunk: return QCoreApplication::translate("CellDescriptions", "sunk");
    }
    // Reached only by a value with no case above, which is described by an empty string.
    return {};
}

} // namespace game
