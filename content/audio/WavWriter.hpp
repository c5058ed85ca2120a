#pragma once
// Writes mono float samples as a 16-bit PCM WAV file, for listening to the
// generated sounds outside the game (a developer aid, not used in play).

#include <filesystem>
#include <vector>

namespace Vond::Content {

// Samples are clipped to -1..1. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

} // namespace Vond::Content
