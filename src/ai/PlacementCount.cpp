/*
 * Works out where ships can lie given the marks on a sea, and adds the result up per cell. Both
 * counts go through agrees: countPlacements tallies every length plainly, afloat or not, while
 * cellScores builds a table for each length still afloat and then weighs each placement by the
 * room it leaves the other ships. Once a hit is unsunk, coversHit picks out the placements over a
 * hit. It must come after agrees, which is what checks that the cells are on the board.
 */
#include "ai/PlacementCount.h"

#include <algorithm>
#include <cmath>

namespace ai {
namespace {

bool holdsShip(Sea::Mark mark)
{
    return mark == Sea::Mark::Hit || mark == Sea::Mark::Sunk;
}

} // namespace

bool agrees(const Sea& sea, const Placement& placement)
{
    const model::Cell tail = placement.cell(placement.length - 1);
    if (!sea.onBoard(placement.head) || !sea.onBoard(tail))
        return false;
    for (int k = 0; k < placement.length; ++k) {
        const Sea::Mark mark = sea.at(placement.cell(k));
        // A Hit passes, since it may be part of this very ship.
        if (mark == Sea::Mark::Water || mark == Sea::Mark::Sunk)
            return false;
    }
    // The ring around the ship: the two cells beyond its ends and the rows beside it.
    for (int x = placement.head.x - 1; x <= tail.x + 1; ++x)
        for (int y = placement.head.y - 1; y <= tail.y + 1; ++y) {
            const model::Cell cell{x, y};
            const bool own = x >= placement.head.x && x <= tail.x && y >= placement.head.y && y <= tail.y;
            // A hit just outside the ship would belong to a longer or a touching ship. With hits
            // at (3,4) and (4,4), a placement that ends at (3,4) fails on (4,4).
            if (!own && sea.onBoard(cell) && holdsShip(sea.at(cell)))
                return false;
        }
    return true;
}

bool coversHit(const Sea& sea, const Placement& placement)
{
    for (int k = 0; k < placement.length; ++k)
        if (sea.at(placement.cell(k)) == Sea::Mark::Hit)
            return true;
    return false;
}

PlacementCounts countPlacements(const Sea& sea)
{
    PlacementCounts counts;
    const bool huntingAHit = sea.unsunkHits() > 0;
    for (int length = 1; length <= kLongestShip; ++length) {
        LengthPlacements& tally = counts[length];
        for (int y = 0; y < sea.size(); ++y)
            for (int x = 0; x < sea.size(); ++x)
                for (const bool across : {true, false}) {
                    if (length == 1 && !across)
                        continue; // one cell has one placement, not two
                    const Placement placement{{x, y}, across, length};
                    if (!agrees(sea, placement))
                        continue;
                    const bool overHit = huntingAHit && coversHit(sea, placement);
                    ++tally.total;
                    // The bool adds 0 or 1, so with no unsunk hit this line adds nothing.
                    tally.overHits += overHit;
                    for (int k = 0; k < length; ++k) {
                        const int index = cellIndex(placement.cell(k));
                        ++tally.cells[index];
                        tally.cellsOverHits[index] += overHit;
                    }
                }
    }
    return counts;
}

namespace {

// The agreeing placements of one length, and for each direction a table of
// running sums over their heads, so that the placements meeting any box are
// counted in a few look-ups.
class LengthTable {
public:
    // Call once on a fresh table: placements and sums are added to what is there, and nothing is
    // reset.
    void build(const Sea& sea, int length)
    {
        length_ = length;
        for (int y = 0; y < sea.size(); ++y)
            for (int x = 0; x < sea.size(); ++x)
                for (const bool across : {true, false}) {
                    const Placement placement{{x, y}, across, length};
                    if ((length == 1 && !across) || !agrees(sea, placement))
                        continue;
                    placements_[count_++] = placement;
                    // Stored one row and one column on, so that row 0 and column 0 stay zero and
                    // the sums need no special case at the board's edge.
                    ++heads_[across][y + 1][x + 1];
                }
        for (auto& table : heads_)
            for (int y = 1; y <= model::kGridSize; ++y)
                for (int x = 1; x <= model::kGridSize; ++x)
                    table[y][x] += table[y - 1][x] + table[y][x - 1] - table[y - 1][x - 1];
    }

    int count() const { return count_; }
    const Placement& operator[](int n) const { return placements_[n]; }

    // The placements that have a cell in the box (first and last cells, inclusive).
    int meeting(model::Cell first, model::Cell last) const
    {
        // A ship across meets the box if its head lies up to length - 1 cells left of it.
        return headsIn(true, {first.x - length_ + 1, first.y}, last)
               + (length_ == 1 ? 0 : headsIn(false, {first.x, first.y - length_ + 1}, last));
    }

private:
    int headsIn(bool across, model::Cell first, model::Cell last) const
    {
        // The box may reach past the board: for a ship of 4 and a box starting at column 1,
        // meeting asks from column 1 - 4 + 1 = -2, which becomes 0.
        const int x0 = std::max(first.x, 0), y0 = std::max(first.y, 0);
        const int x1 = std::min(last.x, model::kGridSize - 1), y1 = std::min(last.y, model::kGridSize - 1);
        if (x0 > x1 || y0 > y1)
            return 0;
        const auto& t = heads_[across];
        // The sum down to the last corner, less the rows above and the columns to the left; their
        // shared corner was taken off twice, so it is added back.
        return t[y1 + 1][x1 + 1] - t[y0][x1 + 1] - t[y1 + 1][x0] + t[y0][x0];
    }

    int length_ = 1;
    int count_ = 0;
    std::array<Placement, 2 * kCells> placements_;
    // [across][y + 1][x + 1]: the heads in rows 0..y and columns 0..x.
    std::array<std::array<std::array<int, model::kGridSize + 1>, model::kGridSize + 1>, 2> heads_{};
};

} // namespace

CellScores cellScores(const Sea& sea)
{
    // Indexed by length, so slot 0 is never built. A table left unbuilt has count 0, which makes
    // both loops below pass over that length.
    std::array<LengthTable, kLongestShip + 1> tables;
    const ShipCounts& afloat = sea.afloat();
    for (int length = 1; length <= kLongestShip; ++length)
        if (afloat[length] > 0)
            tables[length].build(sea, length);

    CellScores scores{};
    const bool huntingAHit = sea.unsunkHits() > 0;
    for (int length = 1; length <= kLongestShip; ++length) {
        const LengthTable& table = tables[length];
        for (int n = 0; n < table.count(); ++n) {
            const Placement& placement = table[n];
            if (huntingAHit && !coversHit(sea, placement))
                continue;
            const model::Cell tail = placement.cell(length - 1);
            // One cell wider on each side, corners included, because another ship may not even
            // touch this one.
            const model::Cell first{placement.head.x - 1, placement.head.y - 1};
            const model::Cell last{tail.x + 1, tail.y + 1};
            // Two ships of this length afloat make each of its placements count double.
            double weight = afloat[length];
            for (int other = 1; other <= kLongestShip; ++other) {
                // The ship being placed is not one of the others, so its own length has one fewer.
                const int others = afloat[other] - (other == length ? 1 : 0);
                if (others <= 0 || tables[other].count() == 0)
                    continue;
                // The share of the other length's placements that stay clear of the box. If 12 of
                // 60 meet it, room is 0.8, and two such ships multiply the weight by 0.64. If all
                // meet it, the weight drops to 0. The others are treated as independent of one
                // another, so this is an estimate and not a count of whole fleets.
                const double room = 1.0 - static_cast<double>(tables[other].meeting(first, last)) / tables[other].count();
                weight *= std::pow(room, others);
            }
            // Cells already hit gain the weight too, so a caller choosing a shot must look at open
            // cells only, as HardAim does.
            for (int k = 0; k < length; ++k)
                scores[cellIndex(placement.cell(k))] += weight;
        }
    }
    return scores;
}

} // namespace ai
