// Ten games against the computer in one run, won and lost by turns, through the
// real window: the peak resident size (VmHWM) as each game's last question is
// asked. What a game left behind would show as a peak that grows from game to
// game. Prints the ten peaks and the growth from the first to the tenth, in KiB;
// exits non-zero when it is 1 MiB or more.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shell/MainWindow.h"
#include "game/WindowDriver.h"
#include "support/FakeServices.h"

namespace {

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kGames = 10;
    testing_support::FakeServices fakes;
    fakes.dialogs.replies.assign(kGames - 1, true);
    std::vector<long> peaks;
    // A box runs the event loop while it is open: the window paints behind it.
    fakes.dialogs.whileOpen = [&](const QString& text) {
        QApplication::processEvents();
        if (text.endsWith("Play again?"))
            peaks.push_back(peakResidentKiB());
    };
    game::MainWindow window{fakes.services()};
    window.show();
    QApplication::processEvents();
    testing_support::WindowDriver driver{window};
    driver.startSinglePlayer();
    for (int game = 0; game < kGames && fakes.quits == 0; ++game) {
        driver.placeFleet();
        driver.ui.startButton->click();
        QApplication::processEvents();
        const bool win = game % 2 == 0;
        driver.shootInTurn(win ? driver.computerCells(true) : driver.shotsTheComputerOutlasts());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    if (peaks.size() != kGames) {
        std::fprintf(stderr, "%zu games of %d ended\n", peaks.size(), kGames);
        return 2;
    }
    std::printf("peak resident KiB after each game:");
    for (long peak : peaks)
        std::printf(" %ld", peak);
    const long growth = peaks.back() - peaks.front();
    std::printf("\ngrowth from the first game to the tenth: %ld KiB\n", growth);
    return growth < 1024 ? 0 : 1;
}
