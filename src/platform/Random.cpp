/*
 * Draws pseudo-random numbers with SplitMix64, seeded from a clock, and scales them to integers
 * below a bound.
 */
#include "platform/Random.h"

namespace platform {
namespace {

std::uint64_t splitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t systemClockTicks()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

ClockRandom::ClockRandom() : ClockRandom(systemClockTicks) {}

ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock))
{
    reseed();
}

void ClockRandom::reseed()
{
    std::uint64_t mix = clock_() ^ (++reseeds_ * 0xD1B54A32D192ED03ull);
    state_ = splitMix64(mix);
}

double ClockRandom::next()
{
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(splitMix64(state_) >> 11) * 0x1.0p-53;
}

int drawBelow(Random& random, int n)
{
    random.reseed();
    int value = static_cast<int>(random.next() * n);
    // With n = 6, a draw of 0.5 gives 3. The cap matters for a source that returns 1.0: 6 becomes
    // 5. n must be at least 1, as 0 would give -1.
    return value < n ? value : n - 1;
}

} // namespace platform
