// Reading messages out of what the peer sends: a whole game's worth of a standard
// peer's bare texts and of a framing peer's, cut into arrivals of a few bytes; and
// the worst case, a chat line at the cap arriving a byte at a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/Messages.h"
#include "net/Receiver.h"

namespace {

using namespace std::chrono_literals;

// A game's traffic from one side: a chat line, a shot and an answer, a hundred times.
std::vector<std::string> gameTraffic()
{
    std::vector<std::string> messages;
    for (int i = 0; i < 100; ++i) {
        messages.push_back(net::chatText("nice one: " + std::to_string(i)));
        messages.push_back(net::shotText(i % 10, i / 10));
        messages.push_back(net::resultText(model::ShotOutcome::Miss));
    }
    return messages;
}

std::string stream(const std::vector<std::string>& messages, bool framed)
{
    std::string bytes;
    for (const std::string& message : messages)
        bytes += framed ? message + net::kEndOfMessage : message;
    return bytes;
}

void readAll(benchmark::State& state, bool framed)
{
    const std::string bytes = stream(gameTraffic(), framed);
    const net::Expected expected{.shot = true, .result = true};
    for (auto _ : state) {
        net::Receiver receiver(500ms);
        if (framed) {
            receiver.peerAnnounced();
            receiver.take(std::string(1, net::kEndOfMessage), 0ms);
        }
        std::size_t count = 0;
        for (std::size_t at = 0; at < bytes.size(); at += 7) {
            receiver.take(std::string_view(bytes).substr(at, 7), 1ms);
            while (receiver.next(expected, 1ms))
                ++count;
        }
        while (receiver.next(expected, 1s))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

void BM_readBareGame(benchmark::State& state)
{
    readAll(state, false);
}
BENCHMARK(BM_readBareGame)->Unit(benchmark::kMicrosecond);

void BM_readFramedGame(benchmark::State& state)
{
    readAll(state, true);
}
BENCHMARK(BM_readFramedGame)->Unit(benchmark::kMicrosecond);

// Every byte re-reads the held line for a message the game waits for; a line of
// "R"s makes every byte look like the start of one.
void BM_heldChatLineByteByByte(benchmark::State& state)
{
    const std::string line = net::chatText(std::string(net::Receiver::kMaxHeld - 8, char(state.range(0))));
    const net::Expected expected{.shot = true, .result = true, .ready = true, .remain = true};
    for (auto _ : state) {
        net::Receiver receiver(500ms);
        for (char byte : line) {
            receiver.take(std::string_view(&byte, 1), 1ms);
            benchmark::DoNotOptimize(receiver.next(expected, 1ms));
        }
    }
}
BENCHMARK(BM_heldChatLineByteByByte)->Arg('x')->Arg('R')->Unit(benchmark::kMillisecond);

} // namespace
