// Plays a whole single-player game offscreen through the window's controls, as the
// window system and the timers would, and prints a hash of the window's pixels
// after every step: a click, a tick of each animation. Two builds that print the
// same lines showed the same frames all through the game.
// Usage: harrowtide_framelog > frames.txt   (runs offscreen; the computer's fleet
// and shots come from a random source on a fixed clock)
#include <QApplication>
#include <QCryptographicHash>
#include <QRadioButton>
#include <cstdint>
#include <cstdio>

#include "FixedGame.h"
#include "platform/Surface.h"

namespace {

int step = 0;

void log(game::MainWindow& w, const char* what)
{
    // The game's own pixels, under the menu bar.
    const QImage image =
        w.findChild<QWidget*>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    std::printf("%05d %s %s\n", step++, what, QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().constData());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_support::FixedGame game;
    game::MainWindow& window = game.window;
    testing_support::WindowDriver& driver = game.driver;
    const testing_support::WindowWidgets& ui = game.ui;
    log(window, "open");
    driver.startSinglePlayer();
    log(window, "begin");
    for (const auto& ship : testing_support::kFleet) {
        driver.place(ship);
        log(window, "placed");
    }
    ui.startButton->click();
    log(window, "start");
    auto ambient = [&](int ticks) {
        for (int t = 0; t < ticks; ++t) {
            driver.tick(ui.fireTimer, 1);
            log(window, "fire");
            driver.tick(ui.radarTimer, 1);
            log(window, "radar");
            driver.tick(ui.blinkTimer, 1);
            log(window, "blink");
        }
    };
    for (int cell = 0; cell < 100 && !game.fakes.lifetime.ending(); ++cell) {
        const int x = cell % 10, y = cell / 10;
        if (!ui.opponentBoardTakesShots() || window.match().firedAt({x, y}))
            continue;
        driver.fireAt(x, y);
        log(window, "shot");
        for (int i = 0; i < 19 && ui.explosionTimer->enabled() && !game.fakes.lifetime.ending(); ++i) {
            ui.explosionTimer->tick();
            log(window, "hit");
        }
        for (int i = 0; i < 4 && ui.splashTimer->enabled() && !game.fakes.lifetime.ending(); ++i) {
            ui.splashTimer->tick();
            log(window, "miss");
        }
        if (!game.fakes.lifetime.ending())
            ambient(cell % 3 + 1);
    }
    log(window, "end");
    return 0;
}
