#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Writes samples in [-1, 1] as a 16-bit PCM mono RIFF wave file. Throws std::runtime_error on failure.
void writeWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate);

} // namespace assetgen
