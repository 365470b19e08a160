// Feeds arbitrary bytes from the peer to a window in the middle of a network game,
// where the opponent is to move: the receiver, parse and every handler behind it
// must neither crash nor touch memory outside a board.
//
// One window serves every input: it is set up once, and before each input its
// game is put back as it was and it takes a new connection, so each input starts
// from the same state, quickly.
//
// Input: the first byte marks where the rest is cut into arrivals; an empty
// arrival stands for the wire falling quiet for a second.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/WindowDriver.h"
#include "platform/Blit.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "support/FakeServices.h"

namespace {

using namespace std::chrono_literals;

// Everything of the window that what the peer sends may change.
struct GameState {
    explicit GameState(game::MainWindow& w)
        : playerGrid(w.playerGrid), fireSpots(w.fireSpots), ownBoard(w.ui.ownBoard->image().copy()),
          opponentBoard(w.ui.opponentBoard->image().copy()), opponentName(w.opponentName), statusMessage(w.statusMessage),
          statusLine(w.ui.statusLine->text()), playerTurn(w.playerTurn), opponentTurn(w.opponentTurn),
          introduced(w.introduced), inPlay(w.inPlay), awaitingResult(w.awaitingResult), anyShotFired(w.anyShotFired),
          lost(w.lost), field2Enabled(w.ui.opponentBoard->isEnabled()), frameTypeVisible(w.ui.gameTypePanel->isVisible()),
          frameField1Visible(w.ui.ownBoardPanel->isVisible())
    {
        for (int n = 1; n <= model::Fleet::kSlots; ++n)
            if (const model::shipClass* ship = w.playerShips.slot(n))
                ships[n - 1] = *ship;
        for (const platform::Timer* timer : timers(w))
            timersOn.push_back(timer->enabled());
    }

    void restore(game::MainWindow& w) const
    {
        w.playerGrid = playerGrid;
        for (int n = 1; n <= model::Fleet::kSlots; ++n) {
            w.playerShips.release(n);
            if (ships[n - 1])
                w.playerShips.place(n) = *ships[n - 1];
        }
        w.fireSpots = fireSpots;
        w.shotAnimations = {};
        // Into the boards' own pictures: no new one each input.
        platform::plainCopy(w.ui.ownBoard->image(), 0, 0, ownBoard.width(), ownBoard.height(), ownBoard, 0, 0);
        platform::plainCopy(w.ui.opponentBoard->image(), 0, 0, opponentBoard.width(), opponentBoard.height(), opponentBoard, 0, 0);
        w.opponentName = opponentName;
        w.statusMessage = statusMessage;
        w.ui.statusLine->setText(statusLine);
        w.playerTurn = playerTurn;
        w.opponentTurn = opponentTurn;
        w.introduced = introduced;
        w.inPlay = inPlay;
        w.awaitingResult = awaitingResult;
        w.anyShotFired = anyShotFired;
        w.lost = lost;
        w.ui.opponentBoard->setEnabled(field2Enabled);
        w.ui.gameTypePanel->setVisible(frameTypeVisible);
        w.ui.ownBoardPanel->setVisible(frameField1Visible);
        w.ui.chatLog->clear();
        const auto all = timers(w);
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i]->setEnabled(timersOn[i]);
    }

    static std::array<platform::Timer*, 6> timers(const game::MainWindow& w)
    {
        const auto& ui = w.ui;
        return {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer, ui.explosionTimer, ui.waitingDotsTimer};
    }

    model::Grid playerGrid;
    std::array<std::optional<model::shipClass>, model::Fleet::kSlots> ships;
    gfx::FireSpots fireSpots;
    QImage ownBoard, opponentBoard;
    QString opponentName, statusMessage, statusLine;
    bool playerTurn, opponentTurn, introduced, inPlay, awaitingResult, anyShotFired, lost;
    bool field2Enabled, frameTypeVisible, frameField1Visible;
    std::vector<bool> timersOn;
};

struct MidGame {
    MidGame()
    {
        fakes.dialogs.whenScriptEnds = "Fuzz"; // a name prompt never loops
        window.ui.serverChoice->setChecked(true);
        window.ui.shipChooser->show();
        driver.placeFleet();
        window.onConnectionRequest(0);
        window.receive("User:Peer");
        window.onStartClicked();
        window.receive("Info:Ready"); // the opponent moves first
        quiet();
        saved.emplace(window);
    }

    void reset()
    {
        fakes.lifetime = platform::Lifetime([this] { ++fakes.quits; });
        fakes.dialogs.messages.clear();
        fakes.sound.played.clear();
        saved->restore(window);
        window.onConnectionRequest(0); // a new connection: a fresh wire, nothing queued
    }

    // The wire falls quiet: held free text goes out.
    void quiet()
    {
        now += 1s;
        window.receive({});
    }

    std::chrono::milliseconds now{0};
    testing_support::FakeServices fakes{{}, [this] { return now; }};
    game::MainWindow window{fakes.services()};
    testing_support::WindowDriver driver{window};
    std::optional<GameState> saved;
};

MidGame* midGame = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static MidGame theGame;
    midGame = &theGame;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    midGame->reset();
    game::MainWindow& window = midGame->window;
    const char cut = static_cast<char>(data[0]);
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t start = 0;
    while (start <= stream.size() && !window.ending()) {
        const std::size_t end = std::min(stream.find(cut, start), stream.size());
        if (end == start)
            midGame->quiet();
        midGame->now += 1ms;
        window.receive(stream.substr(start, end - start));
        start = end + 1;
    }
    if (!window.ending())
        midGame->quiet();
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (window.playerGrid.at(x, y) < 0 || window.playerGrid.at(x, y) > 8)
                __builtin_trap();
    return 0;
}
