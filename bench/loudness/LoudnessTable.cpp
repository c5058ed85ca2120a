// loudness clips [DIR]   every AudioID clip measured at its table volume (and written to DIR as WAV)
// loudness loops [DIR]   each music loop: integrated loudness and how often its longest repeated
//                        segment plays in a three-minute match (DIR: WAVs from another build)
// loudness wav FILE...   recordings (16-bit PCM or 32-bit float, 48 kHz mono) measured whole
//
// One-shots are judged by their loudest 400 ms window, loops by gated
// integrated loudness; "phone" is the same through a 500 Hz high-pass.

#include "content/audio/GameAudio.hpp"
#include "content/audio/GameSounds.hpp"
#include "content/audio/LoudnessMeter.hpp"
#include "content/audio/WavWriter.hpp"
#include "content/audio/detail/Generators.hpp"
#include "game/frame/audio/AudioData.hpp"
#include "game/frame/audio/ScriptableAudio.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Vond::AudioID;
using Vond::AudioIDName;
using Vond::kAudioIDCount;

namespace {

using Vond::Content::Loudness;
using Vond::Content::LoudnessMeter;

int Clips(const char* dir) {
    const auto& sounds = Vond::Content::GameSounds::Shared();
    auto table = Vond::Content::MakeGameAudioTable(sounds);
    if (dir) {
        std::filesystem::create_directories(dir);
    }
    std::printf("%-13s %5s %8s %8s %8s %7s %6s\n", "clip", "vol", "LUFS", "phone", "peak", "len s", ">500Hz");
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto& entry = table->audioData[static_cast<std::size_t>(i)];
        const auto& clip = *entry.clip;
        std::vector<float> played(clip.Samples());
        for (float& s : played) {
            s *= entry.Volume;
        }
        const bool loop = clip.Length() > 4.0f;
        const Loudness l = LoudnessMeter::Measure(played);
        std::printf("%-13s %5.2f %8.1f %8.1f %8.1f %7.2f %5.0f%%%s\n", entry.audioName.c_str(),
                    static_cast<double>(entry.Volume), loop ? l.Integrated : l.MaxMomentary,
                    loop ? l.PhoneIntegrated : l.PhoneMaxMomentary, l.PeakDb,
                    static_cast<double>(clip.Length()), 100.0 * l.HighShare,
                    loop ? "  (loop: integrated)" : "");
        if (dir) {
            Vond::Content::WriteWav(std::filesystem::path(dir) / (entry.audioName + ".wav"), clip.Samples(),
                                    48000);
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

// Reads a 48 kHz mono WAV (16-bit PCM or 32-bit float) in pieces.
template <typename Piece> bool ReadWav(const char* path, Piece piece) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "loudness: %s is not a WAV file\n", path);
        return false;
    }
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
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
    const int width = bits / 8;
    std::vector<char> raw(static_cast<std::size_t>(width) * 65536);
    std::vector<float> samples;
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
        piece(samples);
    }
    return true;
}

bool MeasureWav(const char* path) {
    LoudnessMeter meter;
    std::uint64_t frames = 0;
    if (!ReadWav(path, [&](const std::vector<float>& s) {
            meter.Add(s);
            frames += s.size();
        })) {
        return false;
    }
    const Loudness l = meter.Result();
    std::printf("%s: %.1f s, integrated %.1f LUFS, loudest 400 ms %.1f LUFS, peak %.2f dBFS, "
                "within 1 dB of full scale %.4f %%, phone integrated %.1f LUFS\n",
                path, static_cast<double>(frames) / 48000.0, l.Integrated, l.MaxMomentary, l.PeakDb,
                100.0 * l.NearFullScale, l.PhoneIntegrated);
    return true;
}

// How much a loop repeats itself in a match of `matchSeconds`: bars are the
// same when they differ by less than -20 dB of their level; the longest run
// of bars found at two places in the loop (going round) is the repeated
// segment, and with no such run the loop itself is. "heard" counts how often
// that segment plays in the match.
void Repeats(const std::vector<float>& s, float bpm, double matchSeconds) {
    const auto bar = static_cast<std::size_t>(std::lround(48000.0 * 60.0 / bpm * 4.0));
    const std::size_t bars = bar > 0 ? s.size() / bar : 0;
    auto same = [&](std::size_t a, std::size_t b) {
        double diff = 0, level = 0;
        for (std::size_t i = 0; i < bar; ++i) {
            const double x = s[a * bar + i], y = s[b * bar + i];
            diff += (x - y) * (x - y);
            level += x * x;
        }
        return diff < 0.01 * level;
    };
    std::vector<std::vector<bool>> eq(bars, std::vector<bool>(bars));
    for (std::size_t a = 0; a < bars; ++a) {
        for (std::size_t b = 0; b < bars; ++b) {
            eq[a][b] = same(a, b);
        }
    }
    std::size_t longest = 0, places = 1;
    for (std::size_t k = 1; k < bars; ++k) {
        for (std::size_t i = 0; i < bars; ++i) {
            std::size_t found = 0;
            for (std::size_t j = 0; j < bars; ++j) {
                bool all = true;
                for (std::size_t t = 0; t < k && all; ++t) {
                    all = eq[(i + t) % bars][(j + t) % bars];
                }
                found += all ? 1 : 0;
            }
            if (found > 1 && k > longest) {
                longest = k;
                places = found;
            }
        }
    }
    const double loop = static_cast<double>(s.size()) / 48000.0;
    const double segment = longest > 0 ? static_cast<double>(longest * bar) / 48000.0 : loop;
    const double heard = matchSeconds / loop * static_cast<double>(longest > 0 ? places : 1);
    std::printf("%6.2f s %3zu bars  longest repeated segment %6.2f s  heard %5.1f times in %.0f s\n", loop,
                bars, segment, heard, matchSeconds);
}

// The loops of this build, or the WAVs an earlier build wrote to `dir`.
int Loops(const char* dir) {
    namespace gen = Vond::Content::Audio::detail;
    for (int i = 0; i <= gen::kMatchLoopCount; ++i) {
        const auto id = static_cast<AudioID>(static_cast<int>(AudioID::MenuMusic) + i);
        const std::string name(AudioIDName(id));
        std::vector<float> samples;
        if (dir) {
            const std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
            if (!ReadWav(path.c_str(), [&](const std::vector<float>& s) {
                    samples.insert(samples.end(), s.begin(), s.end());
                })) {
                return 1;
            }
        } else {
            samples = Vond::Content::GameSounds::Shared().Get(id)->Samples();
        }
        const Loudness l = LoudnessMeter::Measure(samples);
        std::printf("%-10s integrated %6.1f LUFS  ", name.c_str(), l.Integrated);
        Repeats(samples, gen::MusicLoopTempo(i), 180.0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "clips") == 0) {
        return Clips(argc >= 3 ? argv[2] : nullptr);
    }
    if (argc >= 2 && std::strcmp(argv[1], "loops") == 0) {
        return Loops(argc >= 3 ? argv[2] : nullptr);
    }
    if (argc >= 3 && std::strcmp(argv[1], "wav") == 0) {
        bool ok = true;
        for (int i = 2; i < argc; ++i) {
            ok = MeasureWav(argv[i]) && ok;
        }
        return ok ? 0 : 1;
    }
    std::fprintf(stderr, "usage: loudness clips [DIR] | loudness loops [DIR] | loudness wav FILE...\n");
    return 2;
}
