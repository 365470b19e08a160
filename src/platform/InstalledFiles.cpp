/*
 * Chooses between the program's own directory and an installed one by looking whether the wanted
 * file lies beside the program.
 */
#include "platform/InstalledFiles.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QString besideOrInstalled(const QString& programDirectory, const QString& fileName, const char* installedFromProgram)
{
    const QDir program(programDirectory);
    if (QFileInfo::exists(program.filePath(fileName)))
        return programDirectory;
    // The path is tidied as text: /opt/x/bin with ../share gives /opt/x/share. Whether the file
    // exists there is not checked.
    return QDir::cleanPath(program.filePath(QString::fromUtf8(installedFromProgram)));
}

} // namespace

QString soundDirectory(const QString& programDirectory, const QString& sound)
{
    return besideOrInstalled(programDirectory, sound, HARROWTIDE_SOUNDS_FROM_PROGRAM);
}

QString soundModuleDirectory(const QString& programDirectory)
{
    return besideOrInstalled(programDirectory, QStringLiteral("harrowtide_sound.so"), HARROWTIDE_SOUND_MODULE_FROM_PROGRAM);
}

} // namespace platform
