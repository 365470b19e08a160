#pragma once

#include <cstdint>

namespace assetgen {

// Smooth value noise on an integer lattice, in [0, 1]. Hash based, so any point
// can be sampled in any order and the result depends only on the seed.
double valueNoise(double x, double y, std::uint32_t seed);

// Sum of octaves of value noise, normalised to [0, 1]. `footprint` is the size of
// one output pixel in noise units: octaves finer than it fade out instead of aliasing.
double fractalNoise(double x, double y, std::uint32_t seed, int octaves, double footprint = 0.0);

} // namespace assetgen
