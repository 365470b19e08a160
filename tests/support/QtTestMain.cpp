#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include "platform/EventLoop.h"

int main(int argc, char** argv)
{
    // Headless unless told otherwise: ctest lists the cases with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", HARROWTIDE_TEST_RUNTIME_DIR);
    // No test, nor a program a test starts, reaches the machine's system bus, and
    // so its discovery service, which would announce to the machine's own
    // network: only the private network of the discovery test has a bus.
    if (qgetenv("HARROWTIDE_PRIVATE_NETWORK") != "1")
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" HARROWTIDE_TEST_RUNTIME_DIR "/no-system-bus");
    platform::useQtsOwnEventLoop(); // the loop the game runs on
    QApplication app(argc, argv);
    // The tests read the game in English whatever the machine's language; the
    // English plural forms ("1 shot") come from the game's English catalogue.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator english;
    if (english.load("harrowtide_en", ":/i18n"))
        QApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
