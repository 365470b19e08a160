/*
 * Starts the program, runs the event loop and turns an exception from building or running the
 * window into a message box and exit code 1. The helpers are built before the window, which
 * receives them, and the sounds are loaded only once the first frame is on screen.
 */
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "game/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/DisplayTransport.h"
#include "platform/EventLoop.h"
#include "platform/FirstFrame.h"
#include "platform/LateSoundPlayer.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Socket.h"
#include "platform/SoundModule.h"
#include "platform/StartupTimeline.h"
#include "platform/UserName.h"

int main(int argc, char** argv)
{
    platform::markStartup("main entered: libraries loaded");
    platform::sendFramesOverTheDisplayConnection();
    platform::useQtsOwnEventLoop();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Harrowtide");
    QApplication::setApplicationDisplayName("Harrowtide");
    platform::markStartup("application: display connected");

    // This and the helpers below are declared outside the try block, so they are destroyed after
    // the window that uses them.
    platform::Lifetime lifetime(platform::Lifetime::quitApplication);
    platform::WidgetDialogs dialogs(nullptr, lifetime);
    // The sounds come up after the first frame; the wave files lie beside the program.
    platform::LateSoundPlayer sound([directory = QCoreApplication::applicationDirPath()] {
        // The directory was captured when the player was built, after QApplication, which
        // applicationDirPath needs.
        return platform::loadWaveSoundModule(directory, {"bang.wav", "miss.wav", "sunk.wav", "slap.wav"});
    });
    platform::ClockRandom random;
    try {
        game::MainWindow window({dialogs, sound, random, lifetime, platform::loggedOnUserName});
        platform::markStartup("window built");
        // The dialogs had to exist before the window, so they began without a parent and get it
        // now.
        dialogs.setParentWindow(&window);
        window.show();
        platform::markStartup("window shown");
        platform::afterFirstFrame(window, [&sound] {
            platform::markStartup("first frame on screen");
            sound.load();
            platform::markStartup("sound loaded");
        });
        const int exitCode = app.exec();
        // Runs after the event loop has ended but while the application object still exists.
        platform::Socket::finishClosing();
        return exitCode;
    } catch (const std::exception& error) {
        // The window is already destroyed here, so the box has no parent.
        QMessageBox::critical(nullptr, "Harrowtide", QString::fromUtf8(error.what()));
        return 1;
    }
}
