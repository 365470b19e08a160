// Who fires first between two windows, whatever the order in which their
// players press Start, and that the moves then alternate.
#include <QLabel>
#include <gtest/gtest.h>

#include "NetworkPlayers.h"
#include "platform/Surface.h"

using namespace testing_support;

namespace {

enum class StartOrder { BothBeforeEitherHears, ServerFirst, ClientFirst };

struct RaceCase : NamedCase {
    StartOrder order;
    // The side that presses Start second gets the first move, so ServerFirst expects false and
    // ClientFirst true; when neither has heard the other, the server moves first.
    bool serverMovesFirst;
};

class FirstMove : public ::testing::TestWithParam<RaceCase> {};

INSTANTIATE_TEST_SUITE_P(
    StartOrders, FirstMove,
    ::testing::Values(RaceCase{"BothBeforeEitherHearsTheOther", StartOrder::BothBeforeEitherHears, true},
                      RaceCase{"ServerFirst", StartOrder::ServerFirst, false},
                      RaceCase{"ClientFirst", StartOrder::ClientFirst, true}),
    caseName);

bool hasTheMove(Player& player)
{
    return player.ui.opponentBoardTakesShots() && player.ui.statusLine->text() == "It is your turn!";
}

// This is not the negation of hasTheMove: the status line must also name the opponent, so a window
// whose board is merely closed satisfies neither.
bool waitsFor(Player& player, const QString& opponent)
{
    return !player.ui.opponentBoardTakesShots() &&
           player.ui.statusLine->text() == "It is " + opponent + "'s turn!";
}

void pressStartSecond(Player& second)
{
    // Waits until this window has handled the other side's Ready, seen as opponentsMove() turning
    // true. A press before that could turn the case into BothBeforeEitherHears, where the server
    // moves first whoever pressed first.
    ASSERT_TRUE(eventually([&] { return second.window.match().opponentsMove(); }));
    second.start();
}

TEST_P(FirstMove, GoesToExactlyOneSideAndTheMovesAlternate)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.fleetsPlaced());
    Player& server = *pair.server;
    Player& client = *pair.client;

    switch (GetParam().order) {
    case StartOrder::BothBeforeEitherHears: // no event is handled in between
        server.start();
        client.start();
        break;
    case StartOrder::ServerFirst:
        server.start();
        ASSERT_NO_FATAL_FAILURE(pressStartSecond(client));
        break;
    case StartOrder::ClientFirst:
        client.start();
        ASSERT_NO_FATAL_FAILURE(pressStartSecond(server));
        break;
    }

    Player& first = GetParam().serverMovesFirst ? server : client;
    Player& second = GetParam().serverMovesFirst ? client : server;
    const QString firstName = GetParam().serverMovesFirst ? "Anna" : "Ben";
    const QString secondName = GetParam().serverMovesFirst ? "Ben" : "Anna";
    // Both windows must agree at the same moment; two sides that both claim the move, or both
    // wait, do not satisfy this.
    ASSERT_TRUE(eventually([&] { return hasTheMove(first) && waitsFor(second, firstName); }));
    // Settled for good: late notices do not move it again.
    EXPECT_FALSE(eventually([&] { return !hasTheMove(first) || !waitsFor(second, firstName); }, 200));

    // The first side fires at {0, 7}, {1, 7}, {2, 7} and the second at {0, 6}, {1, 6}, {2, 6}, so
    // no field is hit twice. The move is checked right after each fire(), without waiting.
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(fire(first, second, {round, 7}));
        EXPECT_TRUE(hasTheMove(second) && waitsFor(first, secondName)) << "round " << round;
        ASSERT_NO_FATAL_FAILURE(fire(second, first, {round, 6}));
        EXPECT_TRUE(hasTheMove(first) && waitsFor(second, firstName)) << "round " << round;
    }
    for (Player* player : {&server, &client})
        EXPECT_EQ(player->fakes.dialogs.messages.size(), 1) << "only the joined box";
}

} // namespace
