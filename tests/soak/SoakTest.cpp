// Whole games between two windows in one process through a path that holds bytes
// for random times and hands them on joined and split at random points, with chat
// lines from both sides between and right before every move. The players fire as
// soon as the move is theirs, so animations overlap as with a fast opponent.
// Nothing may be lost, misread or left waiting.
//
// HARROWTIDE_SOAK_SEED replays a run; HARROWTIDE_SOAK_GAMES sets the games a mode.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "ChaosProxy.h"
#include "net/NetworkPlayers.h"
#include "platform/Surface.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::uint32_t baseSeed()
{
    static const std::uint32_t seed = std::uint32_t(fromEnvironment("HARROWTIDE_SOAK_SEED", int(std::random_device{}() >> 1)));
    return seed;
}

// One side of a soak game: its window and what it has said.
struct SoakPlayer {
    SoakPlayer(const QString& name, quint16 port, net::LinkSettings wire, std::uint32_t seed)
        : player(name, port, wire), random(seed)
    {
        // Cells to fire at: the opponent's ship cells among half as many water
        // cells, then the rest of the water, so that games end in reasonable time.
        std::vector<model::Cell> ships, water;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                (isShipCell(x, y) ? ships : water).push_back({x, y});
        std::shuffle(water.begin(), water.end(), random);
        targets = ships;
        targets.insert(targets.end(), water.begin(), water.begin() + 10);
        std::shuffle(targets.begin(), targets.end(), random);
        targets.insert(targets.end(), water.begin() + 10, water.end());
        // A box left open a while makes the window read late, all at once.
        player.fakes.dialogs.whileOpen = [this](const QString& text) {
            if (text.startsWith("You sunk"))
                QTest::qWait(std::uniform_int_distribution(0, 100)(this->random));
        };
    }

    static bool isShipCell(int x, int y)
    {
        for (const Placement& ship : kFleet)
            for (int k = 0; k < ship.length; ++k)
                if ((ship.direction == model::kHorizontal ? model::Cell{ship.x + k, ship.y}
                                                          : model::Cell{ship.x, ship.y + k}) == model::Cell{x, y})
                    return true;
        return false;
    }

    game::MainWindow& window() { return player.window; }

    bool hasTheMove()
    {
        return !player.ended() && !window().session().lost() && player.ui.opponentBoardTakesShots() &&
               player.ui.statusLine->text() == "It is your turn!";
    }

    void chat(const QString& line)
    {
        player.chat(line);
        said.push_back(line);
    }

    // A chat line, the shot, another chat line.
    void move()
    {
        const model::Cell cell = targets.at(shots);
        chat(QString("%1 aims: %2 at %3,%4").arg(opponentName(window())).arg(shots).arg(cell.x).arg(cell.y));
        player.driver.fireAt(cell.x, cell.y);
        ++shots;
        chat(QString("shot %1 away: <b>%2</b> & ;)").arg(shots).arg(shots % 7 == 0 ? "Shot:1,2" : "ok"));
    }

    // The opponent's lines as this window's log shows them.
    QStringList heard(const QString& opponent) const
    {
        QStringList lines;
        for (const QString& line : player.ui.chatLog->toPlainText().split("\n"))
            if (line.startsWith(opponent + " -> "))
                lines.push_back(line.mid(opponent.size() + 4));
        return lines;
    }

    Player player;
    std::mt19937 random;
    std::vector<model::Cell> targets;
    QStringList said;
    int shots = 0;
};

struct Tally {
    int games = 0;
    long messages = 0;
    long lost = 0, misread = 0, stalls = 0;
    ChaosProxy::Figures path;

    void add(const ChaosProxy::Figures& figures)
    {
        path.bytes += figures.bytes;
        path.deliveries += figures.deliveries;
        path.held += figures.held;
        path.splits += figures.splits;
        path.joins += figures.joins;
    }

    void print(const char* mode) const
    {
        std::printf("soak %s: seed %u, %d games, %ld messages, %ld bytes in %ld deliveries: %ld held, %ld split, "
                    "%ld joined; %ld lost, %ld misread, %ld stalls\n",
                    mode, baseSeed(), games, messages, path.bytes, path.deliveries, path.held, path.splits, path.joins,
                    lost, misread, stalls);
    }
};

// The lines one side said against what the other heard, in order.
void compareChat(const QStringList& said, const QStringList& heard, Tally& tally)
{
    const qsizetype common = std::min(said.size(), heard.size());
    for (qsizetype i = 0; i < common; ++i)
        if (said[i] != heard[i]) {
            ++tally.misread;
            ADD_FAILURE() << "said \"" << said[i].toStdString() << "\", heard \"" << heard[i].toStdString() << "\"";
        }
    tally.lost += std::max<qsizetype>(0, said.size() - heard.size());
    tally.misread += std::max<qsizetype>(0, heard.size() - said.size());
    EXPECT_EQ(heard.size(), said.size());
}

// Every shot of the shooter landed on the target's board, and no other did.
void compareShots(SoakPlayer& shooter, SoakPlayer& target, Tally& tally)
{
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            const bool fired = shooter.window().match().firedAt({x, y});
            const bool hitThere = target.window().match().ownGrid().at(x, y) > 4;
            if (SoakPlayer::isShipCell(x, y) && fired != hitThere) {
                ++tally.misread;
                ADD_FAILURE() << "cell " << x << "," << y << (fired ? " fired at but not hit" : " hit but not fired at");
            }
        }
}

enum class Mode { Framed, StandardPeer, Silence };

// Plays one game; returns when both programs have ended or nothing moved for long.
void playGame(Mode mode, std::uint32_t seed, Tally& tally)
{
    SCOPED_TRACE("seed " + std::to_string(seed) + " (HARROWTIDE_SOAK_SEED replays the run)");
    std::mt19937 random(seed);
    // A silence limit with room for a busy machine that stalls the whole process a while.
    const net::LinkSettings framing{.heartbeat = 200ms, .silenceLimit = 2000ms};
    net::LinkSettings standard = framing;
    standard.framing = false;
    // The standard-only side is the client or the server, by turns.
    const bool standardServer = mode == Mode::StandardPeer && seed % 2 == 0;
    const bool standardClient = mode == Mode::StandardPeer && !standardServer;
    // Holds stay well under the quiet time after which a standard peer's free text
    // is taken as whole.
    const quint16 port = freePort();
    ChaosProxy path(port, seed, 60);
    SoakPlayer server("Anna", port, standardServer ? standard : framing, seed * 3 + 1);
    SoakPlayer client("Ben", path.port(), standardClient ? standard : framing, seed * 3 + 2);
    server.player.serve();
    client.player.join();

    ASSERT_TRUE(eventually([&] {
        return server.window().match().opponentName() == U"Ben" && client.window().match().opponentName() == U"Anna";
    }, 10000)) << "names";
    server.player.driver.placeFleet();
    client.player.driver.placeFleet();
    server.chat("ready when you are? Info:Ready?");
    client.chat("User:me");
    switch (std::uniform_int_distribution(0, 2)(random)) {
    case 0: server.player.start(); client.player.start(); break; // at once
    case 1:
        server.player.start();
        ASSERT_TRUE(eventually([&] { return client.window().match().opponentsMove(); }));
        client.player.start();
        break;
    default:
        client.player.start();
        ASSERT_TRUE(eventually([&] { return server.window().match().opponentsMove(); }));
        server.player.start();
    }

    if (mode == Mode::Silence) {
        ASSERT_TRUE(eventually([&] { return server.hasTheMove() || client.hasTheMove(); }, 10000));
        path.silenceServerToClient();
        ASSERT_TRUE(eventually([&] { return server.player.ended() && client.player.ended(); }, 10000))
            << "the heartbeat ends both games";
        EXPECT_EQ(client.player.fakes.dialogs.messages.back(), "Anna has quit his game!");
        EXPECT_EQ(server.player.fakes.dialogs.messages.back(), "Ben has quit his game!");
        ++tally.games;
        return;
    }

    QElapsedTimer sinceProgress;
    sinceProgress.start();
    auto progress = [&] { return server.shots + client.shots; };
    int lastProgress = progress();
    while (!(server.player.ended() && client.player.ended())) {
        for (SoakPlayer* side : {&server, &client})
            if (side->hasTheMove())
                side->move();
        QTest::qWait(1);
        if (progress() != lastProgress || server.player.ended() || client.player.ended()) {
            lastProgress = progress();
            sinceProgress.restart();
        } else if (sinceProgress.elapsed() > 5000) {
            ++tally.stalls;
            ADD_FAILURE() << "stalled after " << server.shots << " + " << client.shots << " shots";
            break;
        }
    }
    tally.add(path.figures());
    ++tally.games;

    SoakPlayer& loser = server.window().session().lost() ? server : client;
    SoakPlayer& winner = &loser == &server ? client : server;
    EXPECT_TRUE(loser.window().session().lost()) << "one side lost";
    EXPECT_EQ(loser.player.fakes.dialogs.messages.back(),
              "You have been defeated by " + opponentName(loser.window()) + "\r\nYou Suck!");
    // The loser may close before the winner's last box: the quit box then comes first.
    EXPECT_TRUE(winner.player.fakes.dialogs.messages.contains("You sunk " + opponentName(winner.window()) + "'s ship"));
    EXPECT_EQ(winner.player.fakes.dialogs.messages.back(), opponentName(winner.window()) + " has quit his game!");
    compareChat(server.said, client.heard("Anna"), tally);
    compareChat(client.said, server.heard("Ben"), tally);
    compareShots(server, client, tally);
    compareShots(client, server, tally);
    // Chat lines, shots, their answers, names, readiness and the winner's list.
    tally.messages += server.said.size() + client.said.size() + 2L * (server.shots + client.shots) + 5;
}

void soak(Mode mode, const char* name, int games)
{
    Tally tally;
    for (int game = 0; game < games && !::testing::Test::HasFatalFailure(); ++game)
        playGame(mode, baseSeed() + std::uint32_t(game), tally);
    tally.print(name);
    EXPECT_EQ(tally.lost, 0);
    EXPECT_EQ(tally.misread, 0);
    EXPECT_EQ(tally.stalls, 0);
}

} // namespace

TEST(Soak, TwoFramingProgramsLoseNothingThroughAChaoticPath)
{
    soak(Mode::Framed, "framed", fromEnvironment("HARROWTIDE_SOAK_GAMES", 5));
}

TEST(Soak, AStandardPeerOnOneSideLosesNothingEither)
{
    // Slower: every bare message of both sides keeps the gap a standard reader needs.
    soak(Mode::StandardPeer, "standard peer", fromEnvironment("HARROWTIDE_SOAK_GAMES", 2));
}

TEST(Soak, APathThatFallsSilentEndsBothGamesByTheHeartbeat)
{
    soak(Mode::Silence, "silence", 1);
}
