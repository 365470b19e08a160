/*
 * Writes a mono 16-bit wave file in one pass: the sizes are worked out from the sample count
 * first, so the header can go out before the data without seeking back.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// RIFF fields are little-endian whatever machine writes them.
void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

} // namespace

void writeWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate)
{
    constexpr int channels = 1;
    constexpr int bitsPerSample = 16;
    constexpr int blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = std::uint32_t(samples.size() * blockAlign);

    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's header, then the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, channels, 2);
    put(out, std::uint32_t(sampleRate), 4);
    put(out, std::uint32_t(sampleRate * blockAlign), 4);
    put(out, blockAlign, 2);
    put(out, bitsPerSample, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double sample : samples) {
        // Clamping first keeps the result within -32767 to 32767, so the cast to 16 bits cannot
        // wrap.
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
        put(out, std::uint16_t(value), 2);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace assetgen
