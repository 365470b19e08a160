#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Random.h"

namespace testing_support {

// Hands out a fixed list of draws (then repeats the last one) and counts re-seeds.
class ScriptedRandom final : public platform::Random {
public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

    void reseed() override { ++reseeds; }
    double next() override
    {
        double value = draws_.empty() ? 0.0 : draws_[std::min(position_, draws_.size() - 1)];
        ++position_;
        return value;
    }
    // The draw that makes drawBelow(random, n) return `value`.
    static double pick(int value, int n) { return (value + 0.5) / n; }

    std::size_t drawsTaken() const { return position_; }
    int reseeds = 0;

private:
    std::vector<double> draws_;
    std::size_t position_ = 0;
};

} // namespace testing_support
