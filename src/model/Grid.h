#pragma once

#include <array>
#include <cstdint>

namespace model {

constexpr int kGridSize = 10;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline bool onBoard(int x, int y)
{
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

// A 10 x 10 board, cell (x, y) = column x, row y. Every cell starts at 0.
// Access off the board throws std::out_of_range and touches nothing.
class Grid {
public:
    std::int16_t at(int x, int y) const;
    void set(int x, int y, std::int16_t value);

private:
    std::array<std::int16_t, kGridSize * kGridSize> cells_{};
};

} // namespace model
