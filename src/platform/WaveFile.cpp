/*
 * Walks the chunks of a RIFF file held in memory, keeping the last format seen, and returns at the
 * first data chunk with its bytes copied out. Numbers are put together byte by byte, and a check
 * that fails ends the walk with nullopt.
 */
#include "platform/WaveFile.h"

#include <cstdint>

namespace platform {
namespace {

// RIFF fields are little-endian whatever machine reads them.
std::uint32_t little(QByteArrayView bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    // From the last byte down: 44 AC gives AC, then AC44, which is 44100. The unsigned cast keeps
    // a byte such as AC from spreading its sign.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<WaveSound> readWave(QByteArrayView file)
{
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveSound> format;
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArrayView id = file.sliced(at, 4);
        const std::uint32_t size = little(file, at + 4, 4);
        const qsizetype body = at + 8;
        // The loop's condition keeps body within the file, so the difference is never negative.
        if (size > static_cast<std::uint64_t>(file.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || little(file, body, 2) != 1) // PCM
                return std::nullopt;
            format = WaveSound{static_cast<int>(little(file, body + 4, 4)), static_cast<int>(little(file, body + 2, 2)),
                               static_cast<int>(little(file, body + 14, 2)), {}};
            if (format->channels < 1 || format->sampleRate < 1 ||
                (format->bitsPerSample != 8 && format->bitsPerSample != 16))
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            format->samples = file.sliced(body, size).toByteArray();
            return format;
        }
        // With a body at 20, a size of 5 leads to 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace platform
