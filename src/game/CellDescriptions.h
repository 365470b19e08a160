#pragma once

#include <QString>

#include "match/Match.h"

namespace game {

// What a screen reader says of a cell, by what the user knows of it.
QString describe(match::OwnCell cell);
QString describe(match::TargetCell cell);

} // namespace game
