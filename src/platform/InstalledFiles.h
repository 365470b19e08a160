#pragma once

#include <QString>

namespace platform {

// Where the program finds the files it reads as it runs. In the build tree they
// lie beside the program; installed, they lie where the install put them, and
// are found from the program's own directory by the relative paths the build
// hands in, so that an installed tree may move (a package, ~/.local, a scratch
// root). `programDirectory` is QCoreApplication::applicationDirPath().

// The directory of the wave files: the program's own when `sound` lies there.
QString soundDirectory(const QString& programDirectory, const QString& sound);

// The directory of the sound module (SoundModule.h): the program's own when the
// module lies there.
QString soundModuleDirectory(const QString& programDirectory);

} // namespace platform
