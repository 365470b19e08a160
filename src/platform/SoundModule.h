#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Sound.h"

// The sound module is a shared library, harrowtide_sound.so, that holds the wave
// player and links Qt Multimedia: the program loads it only once its first frame
// is out, so that start-up pays neither for Qt Multimedia nor for the twenty-odd
// libraries it brings (PulseAudio, codecs). InstalledFiles.h says where it lies.
extern "C" platform::SoundPlayer* harrowtide_make_wave_sound_player(const QString& directory, const QStringList& sounds);

namespace platform {

// The wave player of the module in `moduleDirectory`, for `sounds` in
// `soundDirectory`; nullptr, with a warning, when the module cannot be loaded:
// then the game plays on in silence.
std::unique_ptr<SoundPlayer> loadWaveSoundModule(const QString& moduleDirectory, const QString& soundDirectory,
                                                 const QStringList& sounds);

} // namespace platform
