// The computer's three levels, played against each other and against fleets laid
// out at random, with a fixed seed: how many shots each needs to sink a fleet,
// who wins head to head, and how long a move takes. Prints one table (Markdown).
// Not a test, and not a Google Benchmark: run it by hand (see docs/PERFORMANCE.md).
//
//   harrowtide_ai_levels [games per pairing, 10000 by default]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/Computer.h"
#include "ai/Level.h"
#include "model/Fleet.h"
#include "model/Grid.h"
#include "model/Rules.h"
#include "model/Shot.h"
#include "platform/Random.h"

namespace {

using Clock = std::chrono::steady_clock;
using ai::Level;

constexpr std::uint64_t kSeed = 20240611;
constexpr Level kLevels[] = {Level::Easy, Level::Normal, Level::Hard};

const char* nameOf(Level level)
{
    switch (level) {
    case Level::Easy: return "Easy";
    case Level::Normal: return "Normal";
    case Level::Hard: return "Hard";
    }
    return "?";
}

// A fixed seed for each pairing: the same table every run.
platform::ClockRandom seeded(std::uint64_t pairing)
{
    return platform::ClockRandom{[pairing] { return kSeed * 1000003ull + pairing; }};
}

// The fleet a shooter fires at, with the rules that answer its shots.
struct Board {
    model::Grid grid;
    model::Fleet fleet;

    model::ShotOutcome answer(model::Cell cell) { return model::applyShot(grid, fleet, cell.x, cell.y).outcome; }
};

enum class Layout { Random, HardPlacement };

void layOut(Board& board, Layout layout, platform::Random& random)
{
    if (layout == Layout::Random)
        model::setComputerShips(board.grid, board.fleet, random);
    else
        ai::Computer(Level::Hard).layOutFleet(board.grid, board.fleet, random);
}

// The time of each move (choosing the cell and learning the answer). A move
// that takes longer than any before it is timed again, on copies of the
// computer and of the random source, and the fastest of those runs is its cost:
// a slow first timing is as often the machine's doing (another process, an
// interrupt) as the move's. The worst moment is the costliest move so found.
struct MoveTimes {
    static constexpr int kRetimes = 15;

    double totalNs = 0;
    long moves = 0;
    double worstMomentNs = 0;
    int worstMomentShot = 0;
    std::string worstMomentSea;

    double meanUs() const { return moves ? totalNs / moves / 1000 : 0; }
};

double nanoseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::nano>(duration).count();
}

std::string picture(const ai::Sea& sea)
{
    std::string text;
    for (int y = 0; y < sea.size(); ++y) {
        text += "    ";
        for (int x = 0; x < sea.size(); ++x)
            text += ".~X#"[static_cast<int>(sea.at({x, y}))];
        text += '\n';
    }
    return text;
}

// One move of a computer against a board: its shot, the answer and what it learns.
model::ShotOutcome move(ai::Computer& computer, Board& board, platform::ClockRandom& random, MoveTimes& times,
                        int shot)
{
    const ai::Computer before = computer;
    const platform::ClockRandom randomBefore = random;
    const Clock::time_point start = Clock::now();
    const model::Cell cell = computer.shoot(random);
    const Clock::time_point chosen = Clock::now();
    const model::ShotOutcome outcome = board.answer(cell);
    const Clock::time_point answered = Clock::now();
    computer.learn(cell, outcome, random);
    const Clock::time_point learnt = Clock::now();
    const double ns = nanoseconds((chosen - start) + (learnt - answered));
    times.totalNs += ns;
    ++times.moves;
    if (ns > times.worstMomentNs) {
        double fastest = ns;
        for (int run = 0; run < MoveTimes::kRetimes; ++run) {
            ai::Computer again = before;
            platform::ClockRandom randomAgain = randomBefore;
            const Clock::time_point from = Clock::now();
            const model::Cell same = again.shoot(randomAgain);
            again.learn(same, outcome, randomAgain);
            fastest = std::min(fastest, nanoseconds(Clock::now() - from));
        }
        if (fastest > times.worstMomentNs) {
            times.worstMomentNs = fastest;
            times.worstMomentShot = shot;
            times.worstMomentSea = before.sea() ? picture(*before.sea()) : std::string();
        }
    }
    return outcome;
}

struct Shots {
    std::vector<int> games;

    double mean() const
    {
        double sum = 0;
        for (int shots : games)
            sum += shots;
        return sum / static_cast<double>(games.size());
    }
    int percentile(double share) const
    {
        std::vector<int> sorted = games;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
    }
    int worst() const { return *std::max_element(games.begin(), games.end()); }
};

Shots shooterAgainst(Level level, Layout layout, int games, MoveTimes& times, std::uint64_t pairing)
{
    platform::ClockRandom random = seeded(pairing);
    Shots shots;
    for (int game = 0; game < games; ++game) {
        Board board;
        layOut(board, layout, random);
        ai::Computer computer(level);
        int fired = 0;
        while (move(computer, board, random, times, fired + 1) != model::ShotOutcome::FleetSunk)
            if (++fired > 100) {
                std::fprintf(stderr, "%s fired more than 100 shots\n", nameOf(level));
                std::exit(1);
            }
        shots.games.push_back(fired + 1);
    }
    return shots;
}

// Two computers, each with its own fleet laid out its own way, fire by turns;
// the first to sink the other's fleet wins. Who fires first alternates. The
// share of games `first` wins.
double headToHead(Level first, Level second, int games, MoveTimes& times, std::uint64_t pairing)
{
    platform::ClockRandom random = seeded(pairing);
    int firstWins = 0;
    for (int game = 0; game < games; ++game) {
        ai::Computer computers[2] = {ai::Computer(first), ai::Computer(second)};
        Board boards[2]; // boards[i] is computer i's own fleet
        for (int side = 0; side < 2; ++side)
            computers[side].layOutFleet(boards[side].grid, boards[side].fleet, random);
        int turn = game % 2;
        int shot = 0;
        while (move(computers[turn], boards[1 - turn], random, times, ++shot / 2) != model::ShotOutcome::FleetSunk)
            turn = 1 - turn;
        firstWins += turn == 0;
    }
    return static_cast<double>(firstWins) / games;
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (games <= 0) {
        std::fprintf(stderr, "usage: %s [games per pairing]\n", argv[0]);
        return 2;
    }
    MoveTimes times[3];
    std::uint64_t pairing = 0;

    std::printf("Shots to sink a fleet, %d games each (seed %llu)\n\n", games, static_cast<unsigned long long>(kSeed));
    std::printf("| shooter | fleet | mean | median | 90th percentile | worst |\n|---|---|---|---|---|---|\n");
    double meanAgainst[3][2] = {};
    for (const Level level : kLevels)
        for (const Layout layout : {Layout::Random, Layout::HardPlacement}) {
            const Shots shots = shooterAgainst(level, layout, games, times[static_cast<int>(level)], ++pairing);
            meanAgainst[static_cast<int>(level)][static_cast<int>(layout)] = shots.mean();
            std::printf("| %s | %s | %.1f | %d | %d | %d |\n", nameOf(level),
                        layout == Layout::Random ? "random layout" : "Hard's placement", shots.mean(),
                        shots.percentile(0.5), shots.percentile(0.9), shots.worst());
            std::fflush(stdout);
        }
    std::printf("\nWhat Hard's placement costs each shooter, in shots on average: ");
    for (const Level level : kLevels) {
        const double* mean = meanAgainst[static_cast<int>(level)];
        std::printf("%s %+.1f%s", nameOf(level), mean[1] - mean[0], level == Level::Hard ? "\n" : ", ");
    }

    std::printf("\nHead to head, %d games each, who fires first alternating\n\n", games);
    std::printf("| pairing | wins of the first | wins of the second |\n|---|---|---|\n");
    const std::pair<Level, Level> pairings[] = {
        {Level::Hard, Level::Normal}, {Level::Hard, Level::Easy}, {Level::Normal, Level::Easy}};
    for (const auto& [first, second] : pairings) {
        MoveTimes untimed;
        const double share = headToHead(first, second, games, untimed, ++pairing);
        std::printf("| %s vs %s | %.1f %% | %.1f %% |\n", nameOf(first), nameOf(second), 100 * share,
                    100 * (1 - share));
        std::fflush(stdout);
    }

    std::printf("\nTime per move (choose the cell, learn the answer), over the games against fleets above\n\n");
    std::printf("| level | moves | mean | worst moment | its shot |\n|---|---|---|---|---|\n");
    for (const Level level : kLevels) {
        const MoveTimes& t = times[static_cast<int>(level)];
        std::printf("| %s | %ld | %.2f µs | %.1f µs | %d |\n", nameOf(level), t.moves, t.meanUs(),
                    t.worstMomentNs / 1000, t.worstMomentShot);
    }
    const MoveTimes& hard = times[static_cast<int>(Level::Hard)];
    std::printf("\nHard's worst moment, what it knew (. unknown, ~ water, X hit, # sunk):\n\n%s",
                hard.worstMomentSea.c_str());
    return 0;
}
