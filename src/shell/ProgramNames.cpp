#include "shell/ProgramNames.h"

#include <QGuiApplication>

namespace game {

void nameApplication()
{
    QGuiApplication::setApplicationName("Harrowtide");
    QGuiApplication::setApplicationDisplayName("Harrowtide");
    QGuiApplication::setApplicationVersion(HARROWTIDE_VERSION);
    QGuiApplication::setOrganizationName("Harrowtide");
    // The installed entry's id, so that docks and Wayland match the window to
    // its entry and icon.
    QGuiApplication::setDesktopFileName("org.harrowtide.Harrowtide");
}

} // namespace game
