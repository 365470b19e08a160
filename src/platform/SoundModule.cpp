/*
 * Resolves the module's C factory by name at run time and hands the player it makes to the caller
 * as owner.
 */
#include "platform/SoundModule.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace platform {

std::unique_ptr<SoundPlayer> loadWaveSoundModule(const QString& moduleDirectory, const QString& soundDirectory,
                                                 const QStringList& sounds)
{
    QLibrary module(QDir(moduleDirectory).filePath("harrowtide_sound"));
    module.setLoadHints(QLibrary::PreventUnloadHint); // its player lives as long as the program
    // resolve() loads the library itself if need be, so a missing file and a missing symbol both
    // give null here.
    auto make = reinterpret_cast<decltype(&harrowtide_make_wave_sound_player)>(
        module.resolve("harrowtide_make_wave_sound_player"));
    if (!make) {
        qWarning("No sound: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<SoundPlayer>(make(soundDirectory, sounds));
}

} // namespace platform
