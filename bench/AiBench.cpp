#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

#include "ai/Computer.h"
#include "ai/ComputerAim.h"
#include "ai/HardAim.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Rules.h"
#include "model/Shot.h"
#include "platform/Random.h"

namespace {

constexpr std::size_t kLayouts = 256;

// A user's board laid out at random before timing starts.
struct Layout {
    model::Grid grid;
    std::array<model::Ship, model::Fleet::kSlots> ships;
};

std::vector<Layout> makeLayouts()
{
    platform::ClockRandom random;
    std::vector<Layout> layouts(kLayouts);
    for (Layout& layout : layouts) {
        model::Fleet fleet;
        model::setComputerShips(layout.grid, fleet, random);
        for (int n = 1; n <= model::Fleet::kSlots; ++n)
            layout.ships[n - 1] = *fleet.slot(n);
    }
    return layouts;
}

// The computer against one layout, each turn played the way the window plays it.
class Game {
public:
    explicit Game(const Layout& layout) : playerGrid_(layout.grid)
    {
        for (int n = 1; n <= model::Fleet::kSlots; ++n)
            playerShips_.place(n) = layout.ships[n - 1];
    }

    // One shot; true when it sank the user's last ship.
    bool computerTurn(platform::Random& random)
    {
        const model::Cell cell = aim_.takeShot(random);
        const model::ShotReport report = model::applyShot(playerGrid_, playerShips_, cell.x, cell.y);
        switch (report.outcome) {
        case model::ShotOutcome::Miss:
            aim_.learnMiss();
            return false;
        case model::ShotOutcome::Wound:
        case model::ShotOutcome::Dead:
            aim_.learnHit(cell, *report.ship, report.outcome == model::ShotOutcome::Dead, random);
            return false;
        case model::ShotOutcome::FleetSunk:
            break;
        }
        return true;
    }

private:
    model::Grid playerGrid_;
    model::Fleet playerShips_;
    ai::ComputerAim aim_;
};

// One computer turn: choosing the cell, judging it and learning the result. A new
// game starts after each won one; its set-up (a board copy and ten ship records,
// once in some sixty shots) is timed with the shots.
void BM_computerShot(benchmark::State& state)
{
    const std::vector<Layout> layouts = makeLayouts();
    platform::ClockRandom random;
    std::size_t next = 0;
    Game game(layouts[next]);
    for (auto _ : state) {
        if (game.computerTurn(random)) {
            next = (next + 1) % layouts.size();
            game = Game(layouts[next]);
        }
    }
}
BENCHMARK(BM_computerShot)->Unit(benchmark::kMicrosecond);

// A whole game, from the first shot until the user's fleet is sunk.
void BM_computerGame(benchmark::State& state)
{
    const std::vector<Layout> layouts = makeLayouts();
    platform::ClockRandom random;
    std::size_t next = 0;
    double shots = 0;
    for (auto _ : state) {
        Game game(layouts[next]);
        next = (next + 1) % layouts.size();
        do
            ++shots;
        while (!game.computerTurn(random));
    }
    state.counters["meanShotsToWin"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_computerGame)->Unit(benchmark::kMicrosecond);

// The Hard computer's shot at the worst moment of a game: near the start, when
// every ship is afloat and nearly every cell open, so that the most placements
// agree with the sea (harrowtide_ai_levels finds its slowest move there, after
// one miss). Choosing the cell counts them all and weighs each.
void BM_hardShotAtTheWorstMoment(benchmark::State& state)
{
    ai::HardAim hard;
    hard.learn({0, 7}, model::ShotOutcome::Miss);
    platform::ClockRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(hard.takeShot(random));
}
BENCHMARK(BM_hardShotAtTheWorstMoment)->Unit(benchmark::kMicrosecond);

// Hard's first shot, on an empty sea.
void BM_hardFirstShot(benchmark::State& state)
{
    const ai::HardAim hard;
    platform::ClockRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(hard.takeShot(random));
}
BENCHMARK(BM_hardFirstShot)->Unit(benchmark::kMicrosecond);

// A whole game of the Hard computer against a random fleet.
void BM_hardGame(benchmark::State& state)
{
    const std::vector<Layout> layouts = makeLayouts();
    platform::ClockRandom random;
    std::size_t next = 0;
    double shots = 0;
    for (auto _ : state) {
        const Layout& layout = layouts[next];
        next = (next + 1) % layouts.size();
        model::Grid grid = layout.grid;
        model::Fleet fleet;
        for (int n = 1; n <= model::Fleet::kSlots; ++n)
            fleet.place(n) = layout.ships[n - 1];
        ai::Computer hard(ai::Level::Hard);
        for (model::ShotOutcome outcome{}; outcome != model::ShotOutcome::FleetSunk; ++shots) {
            const model::Cell cell = hard.shoot(random);
            outcome = model::applyShot(grid, fleet, cell.x, cell.y).outcome;
            hard.learn(cell, outcome, random);
        }
    }
    state.counters["meanShotsToWin"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_hardGame)->Unit(benchmark::kMicrosecond);

} // namespace
