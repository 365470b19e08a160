#pragma once

#include "ai/Sea.h"
#include "model/Grid.h"
#include "model/Shot.h"

namespace ai {

// What a shooter that reasons over the sea knows: the cell and the answer of
// each of its shots, and what follows from them; never the fleet itself.
class SeaShooter {
public:
    void learn(model::Cell cell, model::ShotOutcome outcome) { sea_.record(cell, outcome); }
    const Sea& sea() const { return sea_; }

protected:
    explicit SeaShooter(const Sea& sea) : sea_(sea) {}

private:
    Sea sea_;
};

} // namespace ai
