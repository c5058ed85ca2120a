// loudness clips [DIR]   every AudioID clip measured at its table volume (and written to DIR as WAV)
// loudness wav FILE...   recordings (16-bit PCM or 32-bit float, 48 kHz mono) measured whole
//
// One-shots are judged by their loudest 400 ms window, loops by gated
// integrated loudness; "phone" is the same through a 500 Hz high-pass.

#include "content/audio/GameAudio.hpp"
#include "content/audio/GameSounds.hpp"
#include "content/audio/LoudnessMeter.hpp"
#include "content/audio/WavWriter.hpp"
#include "game/frame/audio/AudioData.hpp"
#include "game/frame/audio/ScriptableAudio.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Dunewave::Content::Loudness;
using Dunewave::Content::LoudnessMeter;

int Clips(const char* dir) {
    const auto& sounds = Dunewave::Content::GameSounds::Shared();
    auto table = Dunewave::Content::MakeGameAudioTable(sounds);
    if (dir) {
        std::filesystem::create_directories(dir);
    }
    std::printf("%-13s %5s %8s %8s %8s %7s %6s\n", "clip", "vol", "LUFS", "phone", "peak", "len s", ">500Hz");
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto& entry = table->audioData[static_cast<std::size_t>(i)];
        const auto& clip = *entry.clip;
        std::vector<float> played(clip.Samples());
        for (float& s : played) {
            s *= entry.volume;
        }
        const bool loop = clip.Length() > 4.0f;
        const Loudness l = LoudnessMeter::Measure(played);
        std::printf("%-13s %5.2f %8.1f %8.1f %8.1f %7.2f %5.0f%%%s\n", entry.audioName.c_str(),
                    static_cast<double>(entry.volume), loop ? l.integrated : l.maxMomentary,
                    loop ? l.phoneIntegrated : l.phoneMaxMomentary, l.peakDb,
                    static_cast<double>(clip.Length()), 100.0 * l.highShare,
                    loop ? "  (loop: integrated)" : "");
        if (dir) {
            Dunewave::Content::WriteWav(std::filesystem::path(dir) / (entry.audioName + ".wav"),
                                        clip.Samples(), 48000);
        }
    }
    return 0;
}

std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

bool MeasureWav(const char* path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "loudness: %s is not a WAV file\n", path);
        return false;
    }
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataBytes = 0;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) {
            std::fprintf(stderr, "loudness: %s has no data\n", path);
            return false;
        }
        const std::uint32_t size = Le(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::vector<unsigned char> f(size);
            in.read(reinterpret_cast<char*>(f.data()), size);
            format = static_cast<int>(Le(&f[0], 2));
            channels = static_cast<int>(Le(&f[2], 2));
            rate = Le(&f[4], 4);
            bits = static_cast<int>(Le(&f[14], 2));
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = size;
            break;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    const bool isFloat = format == 3 && bits == 32;
    if (channels != 1 || rate != 48000 || !(isFloat || (format == 1 && bits == 16))) {
        std::fprintf(stderr, "loudness: %s is not 48 kHz mono 16-bit or float\n", path);
        return false;
    }
    LoudnessMeter meter;
    const int width = bits / 8;
    std::vector<char> raw(static_cast<std::size_t>(width) * 65536);
    std::vector<float> samples;
    std::uint64_t frames = 0;
    while (in) {
        in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
        const auto got = static_cast<std::size_t>(in.gcount()) / static_cast<std::size_t>(width);
        samples.resize(got);
        for (std::size_t i = 0; i < got; ++i) {
            if (isFloat) {
                std::memcpy(&samples[i], &raw[i * 4], 4);
            } else {
                std::int16_t v;
                std::memcpy(&v, &raw[i * 2], 2);
                samples[i] = static_cast<float>(v) / 32768.0f;
            }
        }
        meter.Add(samples);
        frames += got;
    }
    (void)dataBytes;
    const Loudness l = meter.Result();
    std::printf("%s: %.1f s, integrated %.1f LUFS, loudest 400 ms %.1f LUFS, peak %.2f dBFS, "
                "within 1 dB of full scale %.4f %%, phone integrated %.1f LUFS\n",
                path, static_cast<double>(frames) / 48000.0, l.integrated, l.maxMomentary, l.peakDb,
                100.0 * l.nearFullScale, l.phoneIntegrated);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "clips") == 0) {
        return Clips(argc >= 3 ? argv[2] : nullptr);
    }
    if (argc >= 3 && std::strcmp(argv[1], "wav") == 0) {
        bool ok = true;
        for (int i = 2; i < argc; ++i) {
            ok = MeasureWav(argv[i]) && ok;
        }
        return ok ? 0 : 1;
    }
    std::fprintf(stderr, "usage: loudness clips [DIR] | loudness wav FILE...\n");
    return 2;
}
