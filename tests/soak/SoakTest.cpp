// Whole games between two windows in one process through a path that holds bytes
// for random times and hands them on joined and split at random points, with chat
// lines from both sides between and right before every move. The players fire as
// soon as the move is theirs, so animations overlap as with a fast opponent.
// Nothing may be lost, misread or left waiting.
//
// Two framing programs play two games in a row on each connection.
//
// HARROWTIDE_SOAK_SEED replays a run; HARROWTIDE_SOAK_GAMES sets the connections a mode.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        // A box left open a while makes the window read late, all at once. The
        // box that sums a game up comes before anything of the next.
        player.fakes.dialogs.whileOpen = [this](const QString& text) {
            // A slow reader, but not at the last ship: the winner's question comes
            // first, and its last game's question is held open below.
            if (text.startsWith("You sunk") && !window().session().over())
                QTest::qWait(std::uniform_int_distribution(0, 100)(this->random));
            if (text.contains("Games against"))
                ends.push_back(GameEnd::of(window()));
            if (alsoWhileOpen)
                alsoWhileOpen(text);
        };
    }

    // What a game left on this side when it ended.
    struct GameEnd {
        model::Grid shots; // 1 where this side fired
        model::Grid own;
        bool lost = false;

        static GameEnd of(const game::MainWindow& window)
        {
            GameEnd end{{}, window.match().ownGrid(), window.session().lost()};
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y)
                    end.shots.set(x, y, window.match().firedAt({x, y}) ? 1 : 0);
            return end;
        }
    };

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
    int shots = 0; // this game
    std::vector<GameEnd> ends;
    std::function<void(const QString&)> alsoWhileOpen;
};

struct Tally {
    int games = 0;
    long messages = 0;
    long lost = 0, misread = 0, doubled = 0, stalls = 0;
    int cuts = 0;
    std::size_t mostKept = 0;     // messages sent and not yet acknowledged, on either side
    int slowestQuitBoxMs = -1;    // from a No to the other side's quit box, its question open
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
                    "%ld joined; %d cuts; %ld lost, %ld misread, %ld doubled, %ld stalls; at most %zu messages kept; "
                    "quit box at most %d ms after a No\n",
                    mode, baseSeed(), games, messages, path.bytes, path.deliveries, path.held, path.splits, path.joins,
                    cuts, lost, misread, doubled, stalls, mostKept, slowestQuitBoxMs);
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
    tally.doubled += std::max<qsizetype>(0, heard.size() - said.size());
    EXPECT_EQ(heard.size(), said.size());
}

// Every shot of the shooter landed on the target's board, and no other did.
void compareShots(const SoakPlayer::GameEnd& shooter, const SoakPlayer::GameEnd& target, Tally& tally)
{
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            const bool fired = shooter.shots.at(x, y) != 0;
            const bool hitThere = target.own.at(x, y) > 4;
            if (SoakPlayer::isShipCell(x, y) && fired != hitThere) {
                ++tally.misread;
                ADD_FAILURE() << "cell " << x << "," << y << (fired ? " fired at but not hit" : " hit but not fired at");
            }
        }
}

// Framed: two framing programs. Cuts: the same, the path broken at random moments
// several times a game. StandardPeer: one side speaks only the standard texts.
// Silence: the path falls silent one way. LongCut: broken for longer than the
// resume limit.
enum class Mode { Framed, Cuts, StandardPeer, Silence, LongCut };

// Places both fleets and presses Start on both sides, in a random order.
void startGame(SoakPlayer& server, SoakPlayer& client, std::mt19937& random)
{
    // After a game, each side's next begins when it hears the other wants one too.
    ASSERT_TRUE(eventually([&] {
        return !server.player.ui.shipChooser->isHidden() && !client.player.ui.shipChooser->isHidden();
    }, 10000)) << "placement";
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
}

// Both sides fire as soon as they have the move, until both have seen the game
// end or nothing moved for long.
void playToTheEnd(SoakPlayer& server, SoakPlayer& client, std::size_t game, Tally& tally,
                  const std::function<void(int shots)>& afterProgress = {})
{
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    auto progress = [&] { return server.shots + client.shots; };
    auto ended = [game](SoakPlayer& side) { return side.ends.size() > game || side.player.ended(); };
    int lastProgress = progress();
    while (!(ended(server) && ended(client))) {
        for (SoakPlayer* side : {&server, &client})
            if (!ended(*side) && side->hasTheMove())
                side->move();
        QTest::qWait(1);
        for (SoakPlayer* side : {&server, &client})
            tally.mostKept = std::max(tally.mostKept, side->window().session().keptMessages());
        if (progress() != lastProgress || ended(server) || ended(client)) {
            lastProgress = progress();
            sinceProgress.restart();
            if (afterProgress)
                afterProgress(lastProgress);
        } else if (sinceProgress.elapsed() > 5000) {
            ++tally.stalls;
            ADD_FAILURE() << "stalled after " << server.shots << " + " << client.shots << " shots";
            return;
        }
    }
}

// Plays whole games on one connection, two between framing programs (both want
// a second, then neither a third) and one with a standard peer; returns when
// both programs have ended or nothing moved for long.
void playGames(Mode mode, std::uint32_t seed, Tally& tally)
{
    SCOPED_TRACE("seed " + std::to_string(seed) + " (HARROWTIDE_SOAK_SEED replays the run)");
    std::mt19937 random(seed);
    // A silence limit with room for a busy machine that stalls the whole process a while.
    const net::LinkSettings framing{.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 3000ms};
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
    const std::size_t games = mode == Mode::Framed || mode == Mode::Cuts ? 2 : 1;
    for (SoakPlayer* side : {&server, &client})
        side->player.fakes.dialogs.replies.assign(games - 1, true);
    // The last game between framing programs: the side asked first keeps its
    // question open; the other says No meanwhile, and the first must be told at
    // once that it quit.
    QElapsedTimer noAt;
    std::size_t lastQuestionsAsked = 0;
    for (SoakPlayer* side : {&server, &client})
        side->alsoWhileOpen = [&, side](const QString& text) {
            if (text.endsWith(" has quit his game!") && noAt.isValid())
                tally.slowestQuitBoxMs = std::max(tally.slowestQuitBoxMs, int(noAt.elapsed()));
            if (games < 2 || !text.endsWith("Play again?") || side->ends.size() < games)
                return;
            if (++lastQuestionsAsked == 2) {
                // A server cut at this moment has no way to say goodbye (a client
                // knocks once more to say it): it says No once it is back.
                if (side == &server)
                    EXPECT_TRUE(eventually([&] { return !server.window().session().isCut(); }, 5000));
                noAt.start(); // the reply after the script is No
                return;
            }
            EXPECT_TRUE(eventually([&] { return side->player.ended(); }, 5000))
                << "told at once that the other quit; the other's last box: "
                << (side == &server ? client : server).player.fakes.dialogs.messages.back().toStdString();
        };
    server.player.serve();
    client.player.join();

    ASSERT_TRUE(eventually([&] {
        return server.window().match().opponentName() == U"Ben" && client.window().match().opponentName() == U"Anna";
    }, 10000)) << "names";

    for (std::size_t game = 0; game < games; ++game) {
        ASSERT_NO_FATAL_FAILURE(startGame(server, client, random));
        if (mode == Mode::Silence || mode == Mode::LongCut) {
            ASSERT_TRUE(eventually([&] { return server.hasTheMove() || client.hasTheMove(); }, 10000));
            // Before a side has its token, a broken path could only be a quit.
            ASSERT_TRUE(eventually([&] {
                return server.window().session().resumable() && client.window().session().resumable();
            }));
            if (mode == Mode::Silence) {
                path.silenceServerToClient();
            } else {
                path.cut(true);
                ASSERT_TRUE(eventually([&] {
                    return !server.player.ui.connectionLostLine->isHidden() &&
                           !client.player.ui.connectionLostLine->isHidden();
                }, 3000)) << "both say the connection is lost";
                EXPECT_FALSE(server.hasTheMove() || client.hasTheMove()) << "nothing is fired while cut";
            }
            // Silent: the client gives up on the path after the silence limit, and
            // the server, which hears nothing of that, one silence limit later; each
            // then waits out the resume limit (about 8 s in all, with room to spare).
            ASSERT_TRUE(eventually([&] { return server.player.ended() && client.player.ended(); }, 20000))
                << "the resume limit ends both games";
            EXPECT_EQ(client.player.fakes.dialogs.messages.back(), "Anna has quit his game!");
            EXPECT_EQ(server.player.fakes.dialogs.messages.back(), "Ben has quit his game!");
            ++tally.games;
            return;
        }
        // Cuts: three at random moments of each game, by the shots fired so far.
        std::vector<int> cutAt;
        if (mode == Mode::Cuts)
            for (int k = 0; k < 3; ++k)
                cutAt.push_back(std::uniform_int_distribution(1, 40)(random));
        playToTheEnd(server, client, game, tally, [&](int shots) {
            const auto due = std::find_if(cutAt.begin(), cutAt.end(), [&](int at) { return at <= shots; });
            if (due == cutAt.end())
                return;
            cutAt.erase(due);
            path.cut();
            ++tally.cuts;
        });
        ++tally.games;
        // The loser who declines another game may close before the winner's
        // last box: the winner is then told it quit, and that was its end.
        const bool lastGame = game + 1 == games;
        const auto toldOfQuit = [&](SoakPlayer& side) {
            return lastGame && side.player.ended() &&
                   side.player.fakes.dialogs.messages.back() == opponentName(side.window()) + " has quit his game!";
        };
        const auto lastBox = [](SoakPlayer& side) {
            const QStringList& boxes = side.player.fakes.dialogs.messages;
            return boxes.isEmpty() ? std::string("(none)") : boxes.back().toStdString();
        };
        ASSERT_TRUE((server.ends.size() > game || toldOfQuit(server)) && (client.ends.size() > game || toldOfQuit(client)))
            << "both saw game " << game << " end; the server's last box: " << lastBox(server)
            << "; the client's: " << lastBox(client);
        if (server.ends.size() > game && client.ends.size() > game) {
            const SoakPlayer::GameEnd& serverEnd = server.ends[game];
            const SoakPlayer::GameEnd& clientEnd = client.ends[game];
            EXPECT_NE(serverEnd.lost, clientEnd.lost) << "one side lost";
            compareShots(serverEnd, clientEnd, tally);
            compareShots(clientEnd, serverEnd, tally);
            SoakPlayer& loser = serverEnd.lost ? server : client;
            EXPECT_EQ(loser.player.fakes.dialogs.messages.count("You have been defeated by " +
                                                                opponentName(loser.window()) + "\r\nYou Suck!"),
                      std::count_if(loser.ends.begin(), loser.ends.begin() + qsizetype(game) + 1,
                                    [](const SoakPlayer::GameEnd& end) { return end.lost; }));
        }
        // Chat lines, shots, their answers, readiness and the winner's list.
        tally.messages += 2L * (server.shots + client.shots) + 3;
        server.shots = client.shots = 0;
    }
    ASSERT_TRUE(eventually([&] { return server.player.ended() && client.player.ended(); }, 10000));
    tally.add(path.figures());
    compareChat(server.said, client.heard("Anna"), tally);
    compareChat(client.said, server.heard("Ben"), tally);
    tally.messages += server.said.size() + client.said.size() + 2; // and the names
}

void soak(Mode mode, const char* name, int games)
{
    Tally tally;
    for (int game = 0; game < games && !::testing::Test::HasFatalFailure(); ++game)
        playGames(mode, baseSeed() + std::uint32_t(game), tally);
    tally.print(name);
    EXPECT_EQ(tally.lost, 0);
    EXPECT_EQ(tally.doubled, 0);
    EXPECT_EQ(tally.misread, 0);
    EXPECT_EQ(tally.stalls, 0);
    EXPECT_LT(tally.slowestQuitBoxMs, 1000);
}

} // namespace

TEST(Soak, TwoFramingProgramsLoseNothingThroughAChaoticPath)
{
    soak(Mode::Framed, "framed", fromEnvironment("HARROWTIDE_SOAK_GAMES", 5));
}

TEST(Soak, CutsOfThePathLoseNothingBetweenTwoFramingPrograms)
{
    soak(Mode::Cuts, "cuts", fromEnvironment("HARROWTIDE_SOAK_GAMES", 3));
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

TEST(Soak, APathBrokenLongerThanTheResumeLimitEndsBothGames)
{
    soak(Mode::LongCut, "long cut", 1);
}
