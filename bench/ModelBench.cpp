#include <benchmark/benchmark.h>

#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Rules.h"
#include "model/Shot.h"
#include "platform/Random.h"

namespace {

void BM_setComputerShips(benchmark::State& state)
{
    platform::ClockRandom random;
    for (auto _ : state) {
        model::Grid grid;
        model::Fleet fleet;
        model::setComputerShips(grid, fleet, random);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_setComputerShips)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly();

// Every head, direction and length on a full computer layout: the mix of early
// rejections and full box scans the placement check meets in play.
void BM_isClearOfShips(benchmark::State& state)
{
    platform::ClockRandom random;
    model::Grid grid;
    model::Fleet fleet;
    model::setComputerShips(grid, fleet, random);
    for (auto _ : state) {
        int valid = 0;
        for (int x = 0; x < model::kGridSize; ++x)
            for (int y = 0; y < model::kGridSize; ++y)
                for (int length = 1; length <= 4; ++length)
                    valid += model::isClearOfShips(grid, x, y, model::kHorizontal, length)
                             + model::isClearOfShips(grid, x, y, model::kVertical, length);
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * model::kGridSize * model::kGridSize * 8);
}
BENCHMARK(BM_isClearOfShips);

// A whole game's worth of shots: every cell of a fresh layout fired at once.
// Restoring the board between rounds (a 200-byte copy and ten setValues) is
// timed with it; it is small beside the hundred shots.
void BM_applyShot(benchmark::State& state)
{
    platform::ClockRandom random;
    model::Grid layout;
    model::Fleet fleet;
    model::setComputerShips(layout, fleet, random);
    for (auto _ : state) {
        model::Grid grid = layout;
        for (int n = 1; n <= model::Fleet::kSlots; ++n) {
            model::Ship& ship = *fleet.slot(n);
            ship.setValues(ship.headX, ship.headY, ship.length, ship.direction);
        }
        for (int x = 0; x < model::kGridSize; ++x)
            for (int y = 0; y < model::kGridSize; ++y)
                benchmark::DoNotOptimize(model::applyShot(grid, fleet, x, y));
    }
    state.SetItemsProcessed(state.iterations() * model::kGridSize * model::kGridSize);
}
BENCHMARK(BM_applyShot);

} // namespace
