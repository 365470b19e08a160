#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "shell/ProgramNames.h"
#include "shell/MainWindow.h"
#include "game/GameRecordFile.h"
#include "game/RememberedChoices.h"
#include "shell/StartOptions.h"
#include "shell/Translations.h"
#include "platform/AvahiDiscovery.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/DisplayTransport.h"
#include "platform/EventLoop.h"
#include "platform/FirstFrame.h"
#include "platform/InstalledFiles.h"
#include "platform/LateSoundPlayer.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Socket.h"
#include "platform/SoundModule.h"
#include "platform/StartupTimeline.h"
#include "platform/UserName.h"

namespace {

int play(int argc, char** argv)
{
    platform::markStartup("main entered: libraries loaded");
    platform::sendFramesOverTheDisplayConnection();
    platform::useQtsOwnEventLoop();
    game::nameApplication();
    int exitCode = 0;
    game::Translations translations; // the desktop's language
    // Read before the display is opened: --help works where there is none.
    const std::optional<game::StartOptions> options = [&] {
        QCoreApplication reader(argc, argv);
        translations.install();
        return game::readStartOptions(QCoreApplication::arguments(), exitCode);
    }();
    if (!options)
        return exitCode;
    // The arguments were the game's: Qt gets none (it would take --name for itself).
    int qtArgc = 1;
    platform::Application app(qtArgc, argv);
    translations.install();
    platform::markStartup("application: display connected");

    QSettings store;
    game::RememberedChoices remembered(store);
    for (const QString& problem : remembered.problems())
        std::fprintf(stderr, "Harrowtide: %s\n", qPrintable(problem));

    game::GameRecordFile record;
    platform::Lifetime lifetime(platform::Lifetime::quitApplication);
    platform::WidgetDialogs dialogs;
    // The sounds come up after the first frame.
    platform::LateSoundPlayer waves([program = QCoreApplication::applicationDirPath()] {
        const QStringList sounds{"bang.wav", "miss.wav", "sunk.wav", "slap.wav"};
        return platform::loadWaveSoundModule(platform::soundModuleDirectory(program),
                                             platform::soundDirectory(program, sounds.front()), sounds);
    });
    platform::ClockRandom random;
    // Made before the window, so that it outlives every game that announces or searches.
    platform::AvahiDiscovery discovery;
    game::MainWindow window(
        {.dialogs = &dialogs, .sound = &waves, .random = &random, .lifetime = &lifetime,
         .userName = platform::loggedOnUserName, .remembered = &remembered, .record = &record,
         .discovery = &discovery});
    platform::markStartup("window built");
    dialogs.setParentWindow(&window);
    window.show();
    platform::markStartup("window shown");
    platform::afterFirstFrame(window, [&waves] {
        platform::markStartup("first frame on screen");
        waves.load();
        platform::markStartup("sound loaded");
    });
    window.begin(*options);
    exitCode = app.exec();
    platform::Socket::finishClosing();
    return app.faulted() ? EXIT_FAILURE : exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // A fault in the event loop is caught where Qt dispatches it (platform::Application);
    // this one came before the loop ran.
    try {
        return play(argc, argv);
    } catch (const std::exception& fault) {
        platform::Application::report(fault.what());
        return EXIT_FAILURE;
    }
}
