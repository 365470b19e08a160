#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

// The game's random source: every draw is preceded by a re-seed from the clock,
// so callers see "reseed(), then next()". Tests substitute a scripted source.
class Random {
public:
    virtual ~Random() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// Re-seeds from the system clock, mixed with a counter of earlier re-seeds, so that
// two re-seeds within one clock tick still give different draws (a plain restart
// from the same clock value would repeat them and stall any loop that retries).
class ClockRandom final : public Random {
public:
    using Clock = std::function<std::uint64_t()>;
    ClockRandom();
    explicit ClockRandom(Clock clock);
    void reseed() override;
    double next() override;

private:
    Clock clock_;
    std::uint64_t reseeds_ = 0;
    std::uint64_t state_ = 0;
};

// Re-seed, then an integer from 0 to n - 1.
int drawBelow(Random& random, int n);

} // namespace platform
