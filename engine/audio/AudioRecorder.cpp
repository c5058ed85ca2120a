/*
 * Streams mono float samples to a WAV file whose length is unknown until the end. Open writes a
 * header for zero frames, Write appends samples and counts them, and Close goes back to overwrite
 * the header with the real sizes. A failed write sets a flag that lasts until the next Open, and
 * Close reports it.
 */
#include "engine/audio/AudioRecorder.hpp"

#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

// RIFF header of a mono IEEE-float WAV: fmt with an empty extension, then the
// fact chunk non-PCM files carry, then the samples.
constexpr long kHeaderBytes = 58;

// Stores the lowest byte first, as RIFF expects: 48000 is 0xBB80 and becomes 80 BB 00 00 in four
// bytes.
void Put(std::array<unsigned char, kHeaderBytes>& h, int at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        h[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
}

// One second, 48000 frames, gives 192000 data bytes and a RIFF size of 192050, which leaves out
// the first 8 bytes. The cap on the data size keeps that sum within 32 bits.
std::array<unsigned char, kHeaderBytes> Header(std::uint64_t frames) {
    std::array<unsigned char, kHeaderBytes> h{};
    // A file past 4 GB cannot say its size; readers then take the data to the end.
    const auto data =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 4, 0xFFFFFFFFu - kHeaderBytes));
    std::memcpy(&h[0], "RIFF", 4);
    Put(h, 4, static_cast<std::uint32_t>(kHeaderBytes - 8) + data, 4);
    std::memcpy(&h[8], "WAVEfmt ", 8);
    Put(h, 16, 18, 4);
    Put(h, 20, 3, 2); // IEEE float
    Put(h, 22, 1, 2); // mono
    Put(h, 24, AudioClip::kSampleRate, 4);
    Put(h, 28, AudioClip::kSampleRate * 4, 4);
    Put(h, 32, 4, 2);
    Put(h, 34, 32, 2);
    Put(h, 36, 0, 2);
    std::memcpy(&h[38], "fact", 4);
    Put(h, 42, 4, 4);
    Put(h, 46, static_cast<std::uint32_t>(std::min<std::uint64_t>(frames, 0xFFFFFFFFu)), 4);
    std::memcpy(&h[50], "data", 4);
    Put(h, 54, data, 4);
    return h;
}

} // namespace

AudioRecorder::~AudioRecorder() {
    Close();
}

bool AudioRecorder::Open(const std::filesystem::path& where) {
    // Finishes a recording still in progress, so one recorder can be used for several files in
    // turn.
    Close();
    path = where;
    failed = false;
    error.clear();
    frames.store(0, std::memory_order_release);
    file = std::fopen(where.string().c_str(), "wb");
    if (!file) {
        error = "cannot write '" + where.string() + "': " + std::strerror(errno);
        return false;
    }
    // Reserves the header's 58 bytes so samples can follow at once. A failure here shows up in the
    // result of Close, not of Open.
    const auto header = Header(0);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
        failed = true;
    }
    return true;
}

void AudioRecorder::Write(const float* interleaved, int count, int channels) {
    if (!file || !interleaved || count <= 0 || channels <= 0) {
        return;
    }
    // Little-endian hosts only, like the rest of the engine's file output.
    std::array<float, 512> mono;
    for (int done = 0; done < count;) {
        const int n = std::min<int>(static_cast<int>(mono.size()), count - done);
        for (int i = 0; i < n; ++i) {
            // Takes channel 0 of each frame: in stereo, frame 3 is read from index 6.
            mono[static_cast<std::size_t>(i)] = interleaved[static_cast<std::size_t>(done + i) * channels];
        }
        if (std::fwrite(mono.data(), sizeof(float), static_cast<std::size_t>(n), file) !=
            static_cast<std::size_t>(n)) {
            failed = true;
        }
        done += n;
    }
    frames.fetch_add(static_cast<std::uint64_t>(count), std::memory_order_release);
}

bool AudioRecorder::Close() {
    // With no file open, this repeats the last outcome, so closing twice is harmless.
    if (!file) {
        return !failed;
    }
    const auto header = Header(Frames());
    if (std::fseek(file, 0, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
        failed = true;
    }
    // Closing flushes stdio's buffer, so a full disk may show up only here.
    if (std::fclose(file) != 0) {
        failed = true;
    }
    file = nullptr;
    if (failed && error.empty()) {
        error = "writing '" + path.string() + "' failed (disk full?)";
    }
    return !failed;
}

} // namespace Engine
