// The record of games: what each game adds to the tally of its opponent, the
// streaks and the best win, and which opponents are kept apart.
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "match/GameRecord.h"

namespace match {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Tally;
// a failed comparison of two tallies then prints their fields in words.
void PrintTo(const Tally& t, std::ostream* out)
{
    *out << "won " << t.won << ", lost " << t.lost << ", unfinished " << t.unfinished << ", shots " << t.shots
         << ", hits " << t.hits << ", streak " << t.streak << ", longest " << t.longestStreak << ", best ";
    // Only a tally with a best win has something to dereference here; one of losses alone prints
    // "none".
    if (t.bestWin)
        *out << t.bestWin->shots << " on " << t.bestWin->date;
    else
        *out << "none";
}

} // namespace match

namespace {

using match::GameRecord;
using match::Opponent;
using match::Outcome;
using match::Tally;

const Opponent kNormal = Opponent::computer(ai::Level::Normal);

struct Game {
    Outcome outcome;
    int shots;
    int hits;
    const char* date;
    bool newBestWin; // what adding it says
};

// The games go in order into one new record, and expected is the whole tally after the last of
// them.
struct Case {
    const char* what;
    std::vector<Game> games;
    Tally expected;
};

TEST(GameRecord, EachGameAddsToItsOpponentsTally)
{
    // Fields a row leaves out are expected at their defaults. In the second row the shots are 60 +
    // 55 + 55 + 70 = 240, and the best keeps the date of the first 55. In the unfinished row five
    // wins of 40 and 12 more shots make 212, the hits are 5 * 20 + 3 = 103, and the streak goes 1,
    // 2, 3, 0, 1, 2, which leaves 3 as the longest.
    const Case cases[] = {
        {"a first win is a new best",
         {{Outcome::Won, 50, 20, "2024-05-01", true}},
         {.won = 1, .shots = 50, .hits = 20, .bestWin = {{50, "2024-05-01"}}, .streak = 1, .longestStreak = 1}},
        {"only fewer shots beat the best: an equal keeps the first",
         {{Outcome::Won, 60, 20, "2024-05-01", true},
          {Outcome::Won, 55, 20, "2024-05-02", true},
          {Outcome::Won, 55, 20, "2024-05-03", false},
          {Outcome::Won, 70, 20, "2024-05-04", false}},
         {.won = 4, .shots = 240, .hits = 80, .bestWin = {{55, "2024-05-02"}}, .streak = 4, .longestStreak = 4}},
        {"a loss ends the streak and the longest stays",
         {{Outcome::Won, 40, 20, "2024-05-01", true},
          {Outcome::Won, 45, 20, "2024-05-01", false},
          {Outcome::Lost, 70, 15, "2024-05-02", false},
          {Outcome::Won, 35, 20, "2024-05-02", true}},
         {.won = 3, .lost = 1, .shots = 190, .hits = 75, .bestWin = {{35, "2024-05-02"}}, .streak = 1,
          .longestStreak = 2}},
        {"a game left unfinished ends the streak as a loss does",
         {{Outcome::Won, 40, 20, "2024-05-01", true},
          {Outcome::Won, 40, 20, "2024-05-01", false},
          {Outcome::Won, 40, 20, "2024-05-01", false},
          {Outcome::Unfinished, 12, 3, "2024-05-01", false},
          {Outcome::Won, 40, 20, "2024-05-02", false},
          {Outcome::Won, 40, 20, "2024-05-02", false}},
         {.won = 5, .unfinished = 1, .shots = 212, .hits = 103, .bestWin = {{40, "2024-05-01"}}, .streak = 2,
          .longestStreak = 3}},
        {"losses and unfinished games count their shots but make no best win, however few",
         {{Outcome::Lost, 80, 19, "2024-05-01", false}, {Outcome::Unfinished, 3, 0, "2024-05-01", false}},
         {.lost = 1, .unfinished = 1, .shots = 83, .hits = 19}},
        {"the first win after losses starts a streak and is the best",
         {{Outcome::Lost, 60, 10, "2024-05-01", false},
          {Outcome::Lost, 60, 10, "2024-05-01", false},
          {Outcome::Won, 90, 20, "2024-05-03", true}},
         {.won = 1, .lost = 2, .shots = 210, .hits = 40, .bestWin = {{90, "2024-05-03"}}, .streak = 1,
          .longestStreak = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each row, so that no best win or streak carries over from the row
        // before.
        GameRecord record;
        for (std::size_t i = 0; i < c.games.size(); ++i) {
            const Game& g = c.games[i];
            // Checked after each game and not just at the end, since the final tally does not show
            // which games were announced as a new best.
            EXPECT_EQ(record.add({kNormal, g.outcome, g.shots, g.hits, g.date}).newBestWin, g.newBestWin)
                << "game " << i + 1;
        }
        // Fatal, because the checks below read the single tally that all games of the row must
        // have gone into.
        ASSERT_EQ(record.tallies().size(), 1u);
        const Tally& tally = record.tallies().at(kNormal);
        EXPECT_EQ(tally, c.expected);
        // Won, lost and unfinished games all count as played: 5 + 1 = 6 in the unfinished row.
        EXPECT_EQ(tally.played(), std::int64_t(c.games.size()));
        // The constructor refuses tallies that fail this check, as the last test shows, so a tally
        // built by add has to pass it.
        EXPECT_TRUE(tally.consistent());
    }
}

// Each level of the computer, and each name, has a record of its own; a player
// who calls itself "Computer" is not the computer. The first win against each
// is its best, whatever was won elsewhere with fewer shots.
TEST(GameRecord, OpponentsAreKeptApartAndListedComputerFirst)
{
    // Computer levels and names are mixed on purpose: the order listed below cannot come from the
    // order of adding.
    const Opponent opponents[] = {
        Opponent::player(U"Computer"), Opponent::computer(ai::Level::Hard), Opponent::player(U"anna"),
        Opponent::computer(ai::Level::Easy), Opponent::player(U"Anna"), kNormal,
    };
    GameRecord record;
    // The shots rise from 30 to 35, so each win after the first takes more than all before it. If
    // opponents shared a best, only the first add would report a new one.
    int shots = 30;
    for (const Opponent& opponent : opponents)
        EXPECT_TRUE(record.add({opponent, Outcome::Won, shots++, 20, "2024-05-01"}).newBestWin);
    // Only the capitalised name gets a loss; the checks at the end would find it under "anna" if
    // case were ignored.
    record.add({Opponent::player(U"Anna"), Outcome::Lost, 70, 10, "2024-05-02"});

    std::vector<Opponent> listed;
    for (const auto& [opponent, tally] : record.tallies())
        listed.push_back(opponent);
    // The computer comes first, by rising level, then the players by character code: 'A' is 65,
    // 'C' is 67 and 'a' is 97, which puts "anna" after "Computer".
    const std::vector<Opponent> expected = {
        Opponent::computer(ai::Level::Easy), kNormal, Opponent::computer(ai::Level::Hard),
        Opponent::player(U"Anna"), Opponent::player(U"Computer"), Opponent::player(U"anna"),
    };
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(listed[0].isComputer());
    EXPECT_EQ(listed[0].level(), ai::Level::Easy);
    // The fifth entry has the computer's name but must still be a player, so the kind of opponent
    // is part of the key and not just the name.
    EXPECT_FALSE(listed[4].isComputer());
    EXPECT_EQ(listed[4].name(), U"Computer");
    EXPECT_EQ(record.tallies().at(Opponent::player(U"Anna")).lost, 1);
    EXPECT_EQ(record.tallies().at(Opponent::player(U"anna")).lost, 0);
    // The player "Computer" was added first and so won with 30 shots.
    EXPECT_EQ(record.tallies().at(Opponent::player(U"Computer")).bestWin->shots, 30);
}

TEST(GameRecord, ResetForgetsEveryGame)
{
    GameRecord record;
    record.add({kNormal, Outcome::Won, 40, 20, "2024-05-01"});
    record.add({Opponent::player(U"Anna"), Outcome::Lost, 70, 10, "2024-05-01"});
    record.reset();
    EXPECT_TRUE(record.empty());
    // 90 shots are worse than the 40 from before the reset, so this is a new best only if the old
    // one is gone.
    EXPECT_TRUE(record.add({kNormal, Outcome::Won, 90, 20, "2024-05-02"}).newBestWin) << "the best is forgotten too";
    // A streak that outlived the reset would stand at 2 here.
    EXPECT_EQ(record.tallies().at(kNormal).streak, 1);
}

TEST(GameRecord, AGameOfImpossibleShotsIsRefusedAndAddsNothing)
{
    GameRecord record;
    record.add({kNormal, Outcome::Won, 40, 20, "2024-05-01"});
    // A copy, not a reference: it must keep the state from before the refused games for the
    // comparison below.
    const Tally before = record.tallies().at(kNormal);
    // More hits than shots, then negative shots, then negative hits. The middle pair also has more
    // hits than shots, as 0 is above -1.
    for (auto [shots, hits] : {std::pair{20, 21}, std::pair{-1, 0}, std::pair{10, -1}}) {
        EXPECT_THROW(record.add({kNormal, Outcome::Won, shots, hits, "2024-05-02"}), std::invalid_argument)
            << shots << " shots, " << hits << " hits";
        // The same numbers for an opponent not yet in the record: the check must come before a
        // tally is made for him, or the size below would be 2.
        EXPECT_THROW(record.add({Opponent::player(U"Ben"), Outcome::Lost, shots, hits, "2024-05-02"}),
                     std::invalid_argument);
    }
    EXPECT_EQ(record.tallies().at(kNormal), before);
    EXPECT_EQ(record.tallies().size(), 1u) << "no empty tally for the refused opponent";
}

// A record read back is trusted only if games could have added up to it.
TEST(GameRecord, TalliesThatNoGamesAddUpToAreRefused)
{
    // Every row of the table below starts from this tally and changes it; the limits it tests are
    // these 120 shots, 2 wins and a longest streak of 2.
    const Tally good{.won = 2, .lost = 1, .shots = 120, .hits = 50, .bestWin = {{38, "2024-05-01"}}, .streak = 1,
                     .longestStreak = 2};
    // If this tally were refused itself, the refusals below would prove nothing about the changes.
    ASSERT_TRUE(good.consistent());
    EXPECT_NO_THROW(GameRecord({{kNormal, good}}));
    // Most limits are passed by just one: 121 hits or a best win of 121 against 120 shots, a
    // streak of 3 against a longest of 2, a longest of 3 against 2 wins. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const std::pair<const char*, void (*)(Tally&)> breaks[] = {
        {"no game at all", [](Tally& t) { t = Tally{}; }},
        {"a negative count", [](Tally& t) { t.lost = -1; }},
        {"more hits than shots", [](Tally& t) { t.hits = 121; }},
        {"a streak longer than the longest", [](Tally& t) { t.streak = 3; }},
        {"a longest streak beyond the wins", [](Tally& t) { t.longestStreak = 3; }},
        {"a best win without a win", [](Tally& t) {
             t.won = 0;
             // The streaks go to zero with the wins; otherwise a longest streak beyond the wins
             // would already be reason enough to refuse, and the leftover best win would go
             // untested.
             t.streak = 0;
             t.longestStreak = 0;
         }},
        {"wins without a best", [](Tally& t) { t.bestWin.reset(); }},
        {"a best win of more shots than all", [](Tally& t) { t.bestWin->shots = 121; }},
    };
    for (const auto& [what, breakIt] : breaks) {
        // A new copy each time, so that the changes do not add up from row to row.
        Tally bad = good;
        breakIt(bad);
        EXPECT_FALSE(bad.consistent()) << what;
        // The bad tally stands beside a good one: a single bad entry refuses the whole record.
        EXPECT_THROW(GameRecord({{kNormal, good}, {Opponent::player(U"Ben"), bad}}), std::invalid_argument) << what;
    }
}

} // namespace
