// The game as a player runs it (real window, real message and input boxes), with
// the computer's fleet and shots from a random source on a fixed clock, so that
// a test driving it from outside knows where to fire. It prints the computer's
// ship cells before the window opens. No sound: the test listens to the screen
// reader, not the speakers.
// Usage: harrowtide_fixed_game [the game's options] [port]
#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "shell/ProgramNames.h"
#include "game/views/BoardKeys.h"
#include "shell/StartOptions.h"
#include "shell/MainWindow.h"
#include "game/GameRecordFile.h"
#include "shell/Translations.h"
#include "match/Match.h"
#include "platform/AvahiDiscovery.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Socket.h"
#include "platform/Sound.h"
#include "platform/UserName.h"

namespace {

class Silence final : public platform::SoundPlayer {
public:
    void play(const QString&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    game::nameApplication();
    int exitCode = 0;
    game::Translations translations; // the desktop's language, as the game's
    const auto options = [&] {
        QCoreApplication reader(argc, argv);
        translations.install();
        return game::readStartOptions(QCoreApplication::arguments(), exitCode, "port");
    }();
    if (!options)
        return exitCode;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    translations.install();
    platform::ClockRandom fixedRandom{[] { return std::uint64_t{0}; }};

    // The same draws from a source of its own lay out the fleet the window's computer will have.
    platform::ClockRandom previewRandom{[] { return std::uint64_t{0}; }};
    match::Match preview(previewRandom);
    preview.startAgainstComputer(ai::Level::Normal);
    std::printf("computer-ships:");
    for (int y = 0; y < model::kGridSize; ++y)
        for (int x = 0; x < model::kGridSize; ++x)
            if (preview.computerGrid().at(x, y) != 0)
                std::printf(" %s", qPrintable(game::BoardKeys::cellName({x, y})));
    std::printf("\n");
    std::fflush(stdout);

    game::GameRecordFile record; // in the test desktop's own data folder
    platform::Lifetime lifetime(platform::Lifetime::quitApplication);
    platform::WidgetDialogs dialogs;
    Silence silence;
    game::Services services{.dialogs = &dialogs, .sound = &silence, .random = &fixedRandom, .lifetime = &lifetime,
                            .userName = platform::loggedOnUserName, .record = &record};
    if (!options->positional.isEmpty())
        services.port = static_cast<std::uint16_t>(options->positional.first().toUInt());
    // Discovery only in the private network the discovery test makes: never on the machine's own.
    std::optional<platform::AvahiDiscovery> discovery;
    if (qgetenv("HARROWTIDE_PRIVATE_NETWORK") == "1")
        services.discovery = &discovery.emplace();
    game::MainWindow window(services);
    dialogs.setParentWindow(&window);
    window.show();
    window.begin(*options);
    exitCode = app.exec();
    platform::Socket::finishClosing();
    return exitCode;
}
