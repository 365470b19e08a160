#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace platform {

// The samples of a PCM wave file and how to play them.
struct WaveSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed)
    QByteArray samples;    // the data chunk as it lies in the file
};

// Reads a RIFF WAVE file of 8- or 16-bit PCM; nullopt for anything else or for a
// file that does not hold together.
std::optional<WaveSound> readWave(QByteArrayView file);

} // namespace platform
