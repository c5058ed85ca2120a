#pragma once
// Streams what the mixer plays to a 48 kHz mono 32-bit float WAV file, so a
// whole run can be listened to and measured. Float keeps anything over full
// scale visible instead of clipping it away. Write runs on the audio thread and
// goes through stdio's buffer: a developer tool, never switched on in play.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace Engine {

class AudioRecorder {
public:
    AudioRecorder() = default;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;
    ~AudioRecorder();

    // False (with Error()) when the file cannot be made.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file != nullptr; }
    // Audio thread: appends the first channel of `frames` interleaved frames.
    void Write(const float* interleaved, int frames, int channels);
    // Writes the final sizes into the header. False when any write failed.
    bool Close();
    // Frames written so far (any thread).
    std::uint64_t Frames() const { return frames.load(std::memory_order_acquire); }
    const std::string& Error() const { return error; }

private:
    std::FILE* file = nullptr;
    std::atomic<std::uint64_t> frames{0};
    bool failed = false;
    std::string error;
    std::filesystem::path path;
};

} // namespace Engine
