// Drawing costs: one masked copy of a cell sprite, one tick of the burning cells
// and one of the radar. Runs offscreen; no screen refresh is measured.
#include <benchmark/benchmark.h>

#include "gfx/FireSpots.h"
#include "gfx/PictureSet.h"
#include "gfx/ShipDrawing.h"
#include "platform/Blit.h"
#include "platform/Surface.h"

namespace {

const gfx::PictureSet& pictures()
{
    return gfx::PictureSet::shared();
}

void BM_maskedCopy30x30(benchmark::State& state)
{
    const gfx::PictureSet& p = pictures();
    platform::Canvas water(QSize(300, 300), Qt::white);
    gfx::fillBoard(water, p.water);
    QImage board = water.copy(); // the copy alone, without a canvas noting what it drew
    int cell = 0;
    for (auto _ : state) {
        platform::maskedCopy(board, 30 * (cell % 10), 30 * (cell / 10 % 10), 30, 30, p.shipMid1Mask, p.shipMid1, 0, 0);
        ++cell;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_maskedCopy30x30);

void BM_fireTick(benchmark::State& state)
{
    const gfx::PictureSet& p = pictures();
    platform::Surface field(QSize(300, 300), Qt::white);
    gfx::fillBoard(field.image(), p.water);
    gfx::FireSpots spots;
    const auto burning = static_cast<int>(state.range(0));
    for (int n = 0; n < burning; ++n)
        spots.take(n % 10, n / 10, 1, {&p.shipMid1, &p.shipMid1Mask});
    for (auto _ : state)
        benchmark::DoNotOptimize(spots.tick(field, p));
}
// 19 cells: a full tick (flames, refresh, sections); 20: the last tick, flames only.
BENCHMARK(BM_fireTick)->Arg(19)->Arg(20);

void BM_radarTick(benchmark::State& state)
{
    platform::Surface radar(QSize(75, 75), QColor(192, 192, 0));
    gfx::RadarSweep sweep;
    for (auto _ : state)
        sweep.tick(radar, pictures());
}
BENCHMARK(BM_radarTick);

} // namespace
