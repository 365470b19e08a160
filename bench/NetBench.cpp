// A shot's round trip between two windows over loopback: the click sends
// "Shot", the other window answers, and the answer is handled. The two frame
// their messages, so nothing holds a message back.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "net/NetworkPlayers.h"
#include "platform/Surface.h"

namespace {

using testing_support::ConnectedPair;
using testing_support::eventually;

// Two windows in play; the client moves first.
std::unique_ptr<ConnectedPair> startGame()
{
    auto pair = std::make_unique<ConnectedPair>();
    if (!pair->fleetsPlaced())
        return nullptr;
    pair->server->driver.ui.startButton->click();
    eventually([&] { return pair->client->window.match().opponentsMove(); });
    pair->client->driver.ui.startButton->click();
    if (!eventually([&] { return pair->server->window.session().inPlay(); }))
        return nullptr;
    return pair;
}

void BM_shotRoundTrip(benchmark::State& state)
{
    std::unique_ptr<ConnectedPair> pair;
    std::vector<model::Cell> water;
    bool clientShoots = true;
    for (auto _ : state) {
        if (!pair || water.empty()) {
            pair = startGame();
            if (!pair) {
                state.SkipWithError("could not start a network game");
                return;
            }
            water.clear();
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y)
                    if (pair->server->window.match().ownGrid().at(x, y) == 0 &&
                        pair->client->window.match().ownGrid().at(x, y) == 0)
                        water.push_back({x, y});
            clientShoots = true;
        }
        testing_support::Player& shooter = clientShoots ? *pair->client : *pair->server;
        const model::Cell cell = water.back();

        QElapsedTimer trip;
        trip.start();
        shooter.driver.fireAt(cell.x, cell.y);
        while (shooter.window.session().awaitingResult())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(static_cast<double>(trip.nsecsElapsed()) * 1e-9);

        shooter.driver.finishShotAnimation();
        if (!clientShoots)
            water.pop_back(); // both have fired at it now
        clientShoots = !clientShoots;
    }
}
BENCHMARK(BM_shotRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
