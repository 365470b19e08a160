// Every byte one window sends, checked by a raw peer that speaks the wire itself.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "RawMatch.h"
#include "platform/Timer.h"

using namespace testing_support;

namespace {

// Both tests on this fixture run twice, once with the window as server and once as client, so what
// they expect on the wire must not depend on the role.
class WindowOnTheWire : public ::testing::TestWithParam<Role> {};

INSTANTIATE_TEST_SUITE_P(BothRoles, WindowOnTheWire, ::testing::Values(Role::Server, Role::Client),
                         [](const auto& info) { return std::string(roleName(info.param)); });

// The peer sinks the window's whole fleet while the two take turns. Every shot must get its result
// word before the turn passes on, since the peer reads the answers one by one.
TEST_P(WindowOnTheWire, LosingAnswersEveryShotWithItsResultWord)
{
    RawMatch match(GetParam());
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    EXPECT_EQ(match.boxes(), QStringList{"Rex has joined the game!"});
    ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());

    // A miss hands the move to the window, so each pass of the loop can begin with the window's
    // shot and end with the peer's. The last pass ends on the peer's sinking shot, with no window
    // shot after it.
    ASSERT_NO_FATAL_FAILURE(match.peerFires({{9, 9}, "Result:Miss"}));
    // Picks the next target and also counts the shots, so the closing statistics box is checked
    // against the number really fired.
    int windowShots = 0;
    for (const Volley& volley : sinkingTheFleet()) {
        ASSERT_NO_FATAL_FAILURE(match.windowFires(nthCell(windowShots++)));
        ASSERT_NO_FATAL_FAILURE(match.peerFires(volley)) << volley.cell.x << "," << volley.cell.y;
    }

    // The window has lost but ends its game only once the winner has listed the ships it still has
    // afloat.
    match.peer.send("Remain:5,5,39,1:0,0,40,4");
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }));
    // The defeat, then what the game came to; no question: a standard peer knows no second game.
    EXPECT_EQ(match.boxes().mid(match.boxes().size() - 2),
              (QStringList{"You have been defeated by Rex\r\nYou Suck!",
                           "You fired " + QString::number(windowShots) + " shots and hit 0 (0%).\r\n"
                           "Games against Rex: 0 won, 1 lost."}));
    EXPECT_TRUE(match.player.fakes.dialogs.questions.isEmpty());
    // On a defeat it is the window that drops the connection; when it wins it waits for the peer
    // to leave.
    EXPECT_TRUE(match.peer.droppedByWindow());
    EXPECT_EQ(match.peer.unread(), "") << "nothing after the last answer";
}

// The window wins: the peer sinks some of its ships first, so only the rest are listed.
struct WinCase : NamedCase {
    Role role;
    // Shots the peer makes before the window wins, each with the answer the window must give.
    std::vector<Volley> peerShots;
    // The exact line the window must send after its winning shot, in the order of its ship slots.
    std::string remain;
};

// Puts the volleys of several ships into one list, keeping their order, so that a case can be
// built from the ships it sinks.
std::vector<Volley> join(std::initializer_list<std::vector<Volley>> parts)
{
    std::vector<Volley> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<WinCase> winCases()
{
    // Taking off the last volley of a full sinking leaves one ship afloat, so the list sent has
    // one entry. The volley that is now last no longer comes just before the end of the fleet's
    // list, and its expected answer is set to the word for a ship sunk while others remain.
    std::vector<Volley> allButTheLastDestroyer = sinkingTheFleet();
    allButTheLastDestroyer.pop_back();
    allButTheLastDestroyer.back().answer = "Result:Dead";
    // In the second case two ships are sunk and a third is only hit at (0, 3). Eight entries
    // remain, and the damaged ship that starts at 0,2 is listed among them like an untouched one.
    return {
        {"OneShipAfloat", Role::Server, allButTheLastDestroyer, "Remain:6,9,39,1"},
        {"SeveralAfloatOneOfThemDamaged", Role::Client,
         join({sinking(kFleet[0]), sinking(kFleet[6]), {{{0, 3}, "Result:Wound"}}}),
         "Remain:5,0,39,3:0,2,40,3:2,2,39,2:5,2,40,2:7,2,39,2:2,9,39,1:4,9,39,1:6,9,39,1"},
    };
}

class WinningWindow : public ::testing::TestWithParam<WinCase> {};

INSTANTIATE_TEST_SUITE_P(Remain, WinningWindow, ::testing::ValuesIn(winCases()), caseName);

// The window hits with every shot, and the peer's misses and hits come between, so the turns
// alternate up to the winning shot.
TEST_P(WinningWindow, ListsItsShipsAfloatInSlotOrderAndWaitsForTheLoserToGo)
{
    RawMatch match(GetParam().role);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(match.peerMovesFirst());
    int windowShots = 0;
    for (const Volley& volley : GetParam().peerShots) {
        ASSERT_NO_FATAL_FAILURE(match.peerFires(volley));
        ASSERT_NO_FATAL_FAILURE(match.windowFires(nthCell(windowShots++), "Result:Wound"));
    }
    // Gives the move back to the window for its winning shot, as the loop ends after a window
    // shot.
    ASSERT_NO_FATAL_FAILURE(match.peerFires({{9, 9}, "Result:Miss"}));

    // Fired by hand because this answer ends the game: the next thing on the wire is the window's
    // own list of ships, not another shot from the peer.
    match.player.driver.fireAt(9, 9);
    ASSERT_TRUE(match.peer.receives("Shot:9,9"));
    match.peer.send("Result:Kayuk");
    ASSERT_TRUE(match.peer.receives(GetParam().remain));
    // The loop did not count the winning shot, hence the one added. All of them hit, so the same
    // number stands for shots, hits and best game.
    const QString shots = QString::number(windowShots + 1);
    // Skips the greeting box from the handshake. The list must match whole, so the wounding shots
    // before may not have opened a box of their own.
    EXPECT_EQ(match.boxes().mid(1), (QStringList{"You sunk Rex's ship", "You have defeated Rex\r\nGreat Job!",
                                                 "You fired " + shots + " shots and hit " + shots +
                                                     " (100%).\r\nGames against Rex: 1 won, 0 lost.\r\n"
                                                     "Your best game against Rex: " + shots + " shots."}));
    EXPECT_TRUE(match.player.fakes.dialogs.questions.isEmpty());
    EXPECT_TRUE(match.peer.staysQuiet());
    EXPECT_FALSE(match.player.ended()) << "the winner stays until the loser goes";

    match.peer.close();
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }));
    EXPECT_EQ(match.boxes().back(), "Rex has quit his game!");
}

// Names and chat lines travel as Windows-1252 bytes; what the page lacks goes as '?'.
struct NameCase : NamedCase {
    QString typed;
    // The raw bytes expected after "User:", one byte for each character typed.
    std::string wire;
    // What the window shows when those bytes come back. It differs from the typed name where a
    // character was lost: the Greek letter goes out as '?' and returns as '?'.
    QString readBack;
};

class NameOnTheWire : public ::testing::TestWithParam<NameCase> {};

// The literal is split after \x80 because a hex escape takes in every hex digit that follows, and
// the 5 would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, NameOnTheWire,
    ::testing::Values(NameCase{"LatinLetters", "Zoë", "Zo\xEB", "Zoë"},
                      NameCase{"EuroAndAGreekLetter", "Zoë Ωmega €5", "Zo\xEB ?mega \x80" "5", "Zoë ?mega €5"}),
    caseName);

TEST_P(NameOnTheWire, GoesOutAndComesInAsWindows1252)
{
    RawMatch match(Role::Server, GetParam().typed);
    ASSERT_NO_FATAL_FAILURE(match.connect());
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    // The peer sends back the very bytes it expects, so one case checks both encoding and
    // decoding.
    ASSERT_NO_FATAL_FAILURE(match.exchangeNames("User:" + GetParam().wire, "User:" + GetParam().wire));
    EXPECT_EQ(opponentName(match.window()), GetParam().readBack);
    EXPECT_EQ(match.boxes(), QStringList{GetParam().readBack + " has joined the game!"});
}

TEST_P(WindowOnTheWire, ChatsBothWaysInWindows1252WithColonsAndCommasKept)
{
    RawMatch match(GetParam());
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(match.windowMovesFirst());

    match.player.chat("Café at 10:30, Zoë? 5€");
    EXPECT_TRUE(match.peer.receives("Message:Caf\xE9 at 10:30, Zo\xEB? 5\x80"));
    // Only the first colon ends the keyword; the one after "naïve" belongs to the text.
    match.peer.send("Message:na\xEFve: yes, \x80" "5");
    // The window's own line does not contain "Rex", so this wait ends only when the peer's line is
    // shown.
    ASSERT_TRUE(eventually([&] { return match.ui.chatLog->toPlainText().contains("Rex"); }));
    EXPECT_EQ(match.ui.chatLog->toPlainText(), "You -> Café at 10:30, Zoë? 5€\nRex -> naïve: yes, €5");
    EXPECT_TRUE(match.windowHasTheMove()) << "chat does not touch the move";
}

// The first move when both ends are ready. The client that gives the first move
// away in answer to the server's "Info:Ready" adds "Info:Tiebreak"; the server
// never sends it. A peer that is ready at once, without reading, races the window.
struct ReadinessCase : NamedCase {
    Role role;
    bool windowReadyFirst;
    // Read only when the window is ready first; in the other order the silence at the end shows
    // that no notice was sent.
    bool tiebreakSent;
};

class Readiness : public ::testing::TestWithParam<ReadinessCase> {};

INSTANTIATE_TEST_SUITE_P(
    Tiebreak, Readiness,
    ::testing::Values(ReadinessCase{"ServerRacedByAStandardClientGivesTheMoveAway", Role::Server, true, false},
                      ReadinessCase{"ServerReadySecondMovesFirst", Role::Server, false, false},
                      ReadinessCase{"ClientReadyFirstGivesTheMoveAwayWithATiebreak", Role::Client, true, true},
                      ReadinessCase{"ClientReadySecondMovesFirst", Role::Client, false, false}),
    caseName);

TEST_P(Readiness, SendsTheTiebreakExactlyWhenTheClientGivesTheFirstMoveAway)
{
    const ReadinessCase& c = GetParam();
    RawMatch match(c.role);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    // The steps are done one by one, as the order of the two ready messages is what each case
    // varies.
    match.player.driver.placeFleet();
    if (c.windowReadyFirst) {
        match.player.start();
        match.peer.send(net::kInfoReady); // before reading the window's
        ASSERT_TRUE(match.peer.receives(net::kInfoReady));
        if (c.tiebreakSent) {
            ASSERT_TRUE(match.peer.receives(net::kInfoTiebreak));
        }
        ASSERT_TRUE(eventually([&] { return match.peerHasTheMove(); }));
        // The next bytes answer the peer's shot: no notice came in between.
        ASSERT_NO_FATAL_FAILURE(match.peerFires({{0, 0}, "Result:Wound"}));
    } else {
        match.peer.send(net::kInfoReady);
        // Waits until the window has taken in the peer's readiness. Starting earlier could turn
        // this case into the race of the other branch.
        ASSERT_TRUE(eventually([&] { return match.ui.statusLine->text() == " Rex is ready to play! ."; }));
        match.player.start();
        ASSERT_TRUE(match.peer.receives(net::kInfoReady));
        ASSERT_TRUE(match.windowHasTheMove());
        ASSERT_NO_FATAL_FAILURE(match.windowFires({4, 4}));
    }
    EXPECT_TRUE(match.peer.staysQuiet());
}

// How the window takes the peer's "Info:Tiebreak": only a server whose first move
// went away and on which no shot has been fired takes it back.
struct TiebreakCase : NamedCase {
    Role role;
    std::function<void(RawMatch&)> before; // brings the match to where the notice comes
    // Not looked at when the notice comes before play, since then neither side has a move.
    bool windowMovesAfter;
};

// The ASSERT macros in these lambdas leave only the lambda; the test wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
std::vector<TiebreakCase> tiebreakCases()
{
    return {
        {"ServerInTheRaceTakesTheFirstMove", Role::Server,
         [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.peerMovesFirst()); }, true},
        {"ServerThatAlreadyMovesKeepsTheMove", Role::Server,
         [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.windowMovesFirst()); }, true},
        {"ServerAfterTheFirstShotIgnoresIt", Role::Server,
         [](RawMatch& m) {
             // After one shot each the peer has the move again, just as in the race case. Only the
             // shots already fired tell the two apart, so this shows that the window looks at
             // them.
             ASSERT_NO_FATAL_FAILURE(m.peerMovesFirst());
             ASSERT_NO_FATAL_FAILURE(m.peerFires({{9, 9}, "Result:Miss"}));
             ASSERT_NO_FATAL_FAILURE(m.windowFires({0, 0}));
         },
         false},
        {"ServerBeforePlayIgnoresIt", Role::Server, [](RawMatch&) {}, false},
        {"ClientIgnoresIt", Role::Client, [](RawMatch& m) { ASSERT_NO_FATAL_FAILURE(m.peerMovesFirst()); }, false},
    };
}

class TiebreakNotice : public ::testing::TestWithParam<TiebreakCase> {};

INSTANTIATE_TEST_SUITE_P(Tiebreak, TiebreakNotice, ::testing::ValuesIn(tiebreakCases()), caseName);

TEST_P(TiebreakNotice, MovesTheFirstMoveOnlyWhenItMay)
{
    RawMatch match(GetParam().role);
    ASSERT_NO_FATAL_FAILURE(match.handshake());
    ASSERT_NO_FATAL_FAILURE(GetParam().before(match));
    // Taken before the notice is sent, so the branch below depends on the stage the case set up
    // and not on what the notice did.
    const bool playing = match.window().session().inPlay();

    match.peer.send(net::kInfoTiebreak);
    // The quiet spell also gives the window time to read the notice, as a notice that is ignored
    // leaves no change to wait for.
    EXPECT_TRUE(match.peer.staysQuiet()) << "the notice is never answered";
    if (!playing) {
        EXPECT_FALSE(match.window().match().yourMove() || match.window().match().opponentsMove());
        EXPECT_FALSE(match.ui.startButton->isHidden()) << "placement goes on";
        return;
    }
    EXPECT_EQ(match.windowHasTheMove(), GetParam().windowMovesAfter);
    // Both sides are checked, so a notice that left the move with both or with neither would fail.
    EXPECT_EQ(match.peerHasTheMove(), !GetParam().windowMovesAfter);
    if (GetParam().windowMovesAfter) { // and the move is a real one
        ASSERT_NO_FATAL_FAILURE(match.windowFires({5, 5}));
    }
}

} // namespace
