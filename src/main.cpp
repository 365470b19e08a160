#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "game/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/UserName.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Harrowtide");
    QApplication::setApplicationDisplayName("Harrowtide");

    platform::Lifetime lifetime(platform::Lifetime::quitApplication);
    platform::WidgetDialogs dialogs(nullptr, lifetime);
    platform::WaveSoundPlayer sound(QCoreApplication::applicationDirPath());
    platform::ClockRandom random;
    try {
        game::frmMain window({dialogs, sound, random, lifetime, platform::loggedOnUserName});
        dialogs.setParentWindow(&window);
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Harrowtide", QString::fromUtf8(error.what()));
        return 1;
    }
}
