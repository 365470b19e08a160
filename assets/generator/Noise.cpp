/*
 * Makes repeatable noise without tables or stored state: lattice points are hashed to values,
 * valueNoise blends the four around a point, and fractalNoise adds up finer and finer layers of
 * it.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Negative coordinates wrap when cast to unsigned, which is well defined. The top 53 bits of the
// hash fit a double exactly, so the result lies in [0, 1).
double latticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    std::uint64_t h = std::uint64_t(x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full
                      ^ std::uint64_t(seed) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return double(h >> 11) * 0x1.0p-53;
}

double smooth(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

} // namespace

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Rounding down, not towards zero, keeps the fraction in [0, 1) for negative input: -0.3 gives
    // cell -1 and fraction 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = std::lerp(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), tx);
    const double bottom = std::lerp(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves, double footprint)
{
    double sum = 0.0;
    double weightSum = 0.0;
    double amplitude = 1.0;
    double frequency = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // An octave whose cells are smaller than a pixel would only add shimmer.
        const double detail = footprint * frequency;
        // A detail of 0.5 keeps the octave whole, 1.0 half and 1.5 nothing. The lost share becomes
        // the mean 0.5, so overall brightness holds. At least one octave is needed, or weightSum
        // stays 0.
        const double keep = std::clamp(1.5 - detail, 0.0, 1.0);
        // Rotating each octave a little hides the lattice's grid directions.
        const double angle = 0.5 * octave;
        const double rx = x * std::cos(angle) - y * std::sin(angle);
        const double ry = x * std::sin(angle) + y * std::cos(angle);
        sum += amplitude * (keep * valueNoise(rx * frequency, ry * frequency, seed + 977u * octave) + (1.0 - keep) * 0.5);
        weightSum += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    return sum / weightSum;
}

} // namespace assetgen
