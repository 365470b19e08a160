// Renders the window at each stage of a game, the boards and How to Play's
// window to PNG files, so that anyone can look at the art and the layout
// without playing.
// Usage: harrowtide_snapshots <output directory> [language]   (runs offscreen)
// The language is one of the game's catalogues, "de" or "fr"; English by default.
// The computer's fleet and shots come from a random source on a fixed clock, so
// two runs of the same build give the same files, byte for byte.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "FixedGame.h"
#include "shell/Translations.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace {

void save(QWidget& window, const QDir& directory, const char* name)
{
    const QString path = directory.filePath(QString::fromLatin1(name) + ".png");
    // The game's own pixels, under the menu bar.
    const QImage shown =
        window.findChild<QWidget*>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!shown.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// The stages as a mouse player sees them: no board has the keyboard's focus.
void saveUnfocused(QWidget& window, const QDir& directory, const char* name)
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    save(window, directory, name);
}

void saveBoard(const platform::Surface& surface, const QDir& directory, const char* name)
{
    surface.image().save(directory.filePath(QString::fromLatin1(name) + ".png"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QDir directory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots"));
    game::Translations translations(QLocale(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en")));
    translations.install();
    QDir().mkpath(directory.path());

    testing_support::FixedGame game;
    game::MainWindow& window = game.window;
    testing_support::WindowDriver& driver = game.driver;
    const testing_support::WindowWidgets& ui = game.ui;
    save(window, directory, "1-game-type");

    ui.clientChoice->setChecked(true);
    save(window, directory, "1b-game-type-client");

    driver.startSinglePlayer();
    driver.placeFleet({testing_support::kFleet.begin(), testing_support::kFleet.begin() + 6});
    driver.move(ui.ownBoard, 7 * 30 + 15, 7 * 30 + 15);
    saveUnfocused(window, directory, "2-placement");
    saveBoard(*ui.ownBoard, directory, "board-placement");

    driver.placeFleet({testing_support::kFleet.begin() + 6, testing_support::kFleet.end()});
    ui.startButton->click();
    // A few exchanges: some hits and misses on both boards, fires burning.
    int shots = 0;
    for (int x = 0; x < 10 && shots < 24; ++x)
        for (int y = 0; y < 10 && shots < 24; y += 2, ++shots)
            if (ui.opponentBoardTakesShots() && !window.match().firedAt({x, y}))
                driver.shootAt(x, y);
    for (int tick = 0; tick < 7; ++tick) {
        driver.tick(ui.fireTimer, 1);
        driver.tick(ui.radarTimer, 1);
    }
    driver.fireAt(9, 9);
    for (int tick = 0; tick < 2; ++tick) {
        driver.tick(ui.explosionTimer, 1);
        driver.tick(ui.splashTimer, 1);
    }
    saveUnfocused(window, directory, "3-play");
    saveBoard(*ui.ownBoard, directory, "board-own");
    saveBoard(*ui.opponentBoard, directory, "board-opponent");

    // The keyboard on the opponent's board, the move back with the user: the cursor's frame on C5.
    driver.finishShotAnimation();
    // The animations hold still while the window becomes active, however long that
    // takes: every frame of the picture comes from the ticks given here.
    std::vector<platform::Timer*> running;
    for (platform::Timer* timer : {ui.fireTimer, ui.radarTimer, ui.blinkTimer})
        if (timer->enabled()) {
            running.push_back(timer);
            timer->setEnabled(false);
        }
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active: no focus frame\n");
    for (platform::Timer* timer : running)
        timer->setEnabled(true);
    ui.opponentBoard->setFocus();
    for (int step = 0; step < 7; ++step) // from J10, the last cell clicked
        QTest::keyClick(ui.opponentBoard, Qt::Key_Left);
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(ui.opponentBoard, Qt::Key_Up);
    save(window, directory, "4-play-keyboard");

    // The game won and another asked for: its placement, with the score above the own board.
    game.fakes.dialogs.replies = {true};
    driver.shootInTurn(testing_support::shipCells(window.match().computerGrid()));
    driver.placeFleet({testing_support::kFleet.begin(), testing_support::kFleet.begin() + 3});
    driver.move(ui.ownBoard, 2 * 30 + 15, 7 * 30 + 15);
    saveUnfocused(window, directory, "5-second-game");

    // Help > How to Play, its window as it opens, beside the game.
    window.findChild<QAction*>("howToPlayAction")->trigger();
    if (auto* help = window.findChild<QDialog*>("howToPlayWindow"); help && QTest::qWaitForWindowExposed(help)) {
        const QString path = directory.filePath("6-how-to-play.png");
        if (!help->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "How to Play did not open\n");
    }
    return 0;
}
