#pragma once

#include "ai/ComputerAim.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Shot.h"
#include "platform/Random.h"

namespace ai_testing {

struct Turn {
    model::Cell cell;
    model::ShotOutcome outcome = model::ShotOutcome::Miss;
    bool drawnAtRandom = false; // by this turn's takeShot or right after the last sinking
    model::Grid aimBefore;      // what the computer knew when it chose the cell
};

// The computer firing at the user's fleet turn by turn, the way the window does it.
class ComputerGame {
public:
    model::Grid playerGrid;
    model::Fleet playerShips;
    ai::ComputerAim aim;

    Turn fire(platform::Random& random)
    {
        Turn turn;
        turn.aimBefore = aim.aimGrid;
        turn.drawnAtRandom = aim.nextShotX == -1 || lastOutcome_ == model::ShotOutcome::Dead;
        turn.cell = aim.takeShot(random);
        const model::ShotReport report = model::applyShot(playerGrid, playerShips, turn.cell.x, turn.cell.y);
        turn.outcome = report.outcome;
        // The window skips the learning after the last sinking; learning it anyway
        // must do no harm, so it is learnt here too.
        if (report.outcome == model::ShotOutcome::Miss)
            aim.learnMiss();
        else
            aim.learnHit(turn.cell, *report.ship, report.outcome != model::ShotOutcome::Wound, random);
        lastOutcome_ = report.outcome;
        return turn;
    }

private:
    model::ShotOutcome lastOutcome_ = model::ShotOutcome::Miss;
};

} // namespace ai_testing
