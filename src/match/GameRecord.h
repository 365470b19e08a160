#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "ai/Level.h"

namespace match {

// Who a game was played against: the computer at a level, or a network player
// by the name it gave. The two never share a key, so a player who calls itself
// "Computer" has a record of its own.
class Opponent {
public:
    static Opponent computer(ai::Level level) { return Opponent(level); }
    static Opponent player(std::u32string name) { return Opponent(std::move(name)); }

    bool isComputer() const { return std::holds_alternative<ai::Level>(who_); }
    ai::Level level() const { return std::get<ai::Level>(who_); }         // the computer only
    const std::u32string& name() const { return std::get<std::u32string>(who_); } // a player only

    // The computer by level first, then the players by name.
    auto operator<=>(const Opponent&) const = default;

private:
    explicit Opponent(std::variant<ai::Level, std::u32string> who) : who_(std::move(who)) {}

    std::variant<ai::Level, std::u32string> who_;
};

enum class Outcome { Won, Lost, Unfinished };

// One game as it ended, from the user's side.
struct PlayedGame {
    Opponent opponent;
    Outcome outcome;
    int shots; // the user's own
    int hits;
    std::string date; // ISO 8601, as the caller's calendar has it
};

struct BestWin {
    std::int64_t shots;
    std::string date;
    bool operator==(const BestWin&) const = default;
};

// Everything against one opponent. The figures are 64-bit so that no figure
// read back from a file (exact in JSON up to 2^53) can overflow as it grows.
struct Tally {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t unfinished = 0;
    std::int64_t shots = 0;
    std::int64_t hits = 0;
    std::optional<BestWin> bestWin{}; // the win with the fewest shots, the first of equals
    std::int64_t streak = 0;        // wins since the last game that was not one
    std::int64_t longestStreak = 0;

    std::int64_t played() const { return won + lost + unfinished; }
    // What adding games always keeps true; a tally read back that breaks it
    // was not written by us.
    bool consistent() const;
    bool operator==(const Tally&) const = default;
};

struct AddedGame {
    bool newBestWin = false; // the first win against an opponent is one
};

// The record of every game, per opponent. A game lost or left unfinished ends
// the winning streak: only wins played out one after another count.
class GameRecord {
public:
    using Tallies = std::map<Opponent, Tally>;

    GameRecord() = default;
    // As read back; every tally consistent (std::invalid_argument otherwise).
    explicit GameRecord(Tallies tallies);

    // A game of negative shots, or more hits than shots, is a fault of the
    // caller's: std::invalid_argument, and nothing is added.
    AddedGame add(const PlayedGame& game);
    void reset() { tallies_.clear(); }

    const Tallies& tallies() const { return tallies_; }
    bool empty() const { return tallies_.empty(); }

private:
    Tallies tallies_;
};

} // namespace match
