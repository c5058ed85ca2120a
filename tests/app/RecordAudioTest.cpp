// --record-audio writes the mixer's output for exactly the run's length, with
// no audio device, headless or in a window on SDL's off-screen driver.

#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using AppTest::GameRun;

GameRun Game(const std::string& arguments, const std::string& environment = "") {
    return AppTest::RunGame(arguments, "", false, environment);
}

std::uint32_t Le32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The samples of a mono 48 kHz float WAV, or none when the file is anything else.
std::vector<float> ReadFloatWav(const fs::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    if (bytes.size() < 58 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        why = "not a WAV file";
        return samples;
    }
    if (Le32(&bytes[4]) + 8 != bytes.size()) {
        why = "RIFF size does not match the file";
        return samples;
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(&bytes[at + 4]);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            std::uint16_t format, channels, bits;
            std::memcpy(&format, &bytes[at + 8], 2);
            std::memcpy(&channels, &bytes[at + 10], 2);
            std::memcpy(&bits, &bytes[at + 22], 2);
            if (format != 3 || channels != 1 || Le32(&bytes[at + 12]) != 48000 || bits != 32) {
                why = "not 48 kHz mono float";
                return samples;
            }
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (at + 8 + size != bytes.size()) {
                why = "data size does not match the file";
                return samples;
            }
            samples.resize(size / 4);
            std::memcpy(samples.data(), &bytes[at + 8], samples.size() * 4);
            return samples;
        }
        at += 8 + size;
    }
    why = "no data chunk";
    return samples;
}

class RecordAudio : public ::testing::Test {
protected:
    // The process id too: two builds' test runs on one machine must not share a folder.
    fs::path dir = fs::temp_directory_path() /
                   ("dunewave-record-" + std::to_string(::getpid()) + "-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

float Peak(const std::vector<float>& x) {
    float p = 0.0f;
    for (float v : x) {
        p = std::max(p, std::abs(v));
    }
    return p;
}

} // namespace

TEST_F(RecordAudio, HoldsExactlyTheFramesPlayed) {
    // 60 frames per second of virtual clock make 800 sound frames each.
    struct Case {
        std::string arguments;
        std::size_t frames;
        std::string environment;
    };
    const fs::path wav = dir / "run.wav";
    const std::string save = " --data-dir '" + dir.string() + "'";
    // The window is SDL's off-screen one, with no sound driver at all, so no device pulls the sound:
    // a screenshot's frames stand for 1/60 s each and the frame's time passes unheard.
    for (const Case& c : {Case{"--headless --frames 450", 450 * 800, ""},
                          Case{"--headless --level --frames 301", 301 * 800, ""},
                          Case{"--level --screenshot '" + (dir / "shot.png").string() + "' --frames 120",
                               120 * 800, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none"}}) {
        const GameRun run =
            Game(c.arguments + save + " --record-audio '" + wav.string() + "'", c.environment);
        ASSERT_EQ(run.code, 0) << c.arguments << "\n" << run.output;
        std::string why;
        const std::vector<float> samples = ReadFloatWav(wav, why);
        ASSERT_TRUE(why.empty()) << c.arguments << ": " << why;
        EXPECT_EQ(samples.size(), c.frames) << c.arguments;
        // The menu music plays from start-up, so the file is not silence.
        EXPECT_GT(Peak(samples), 0.01f) << c.arguments;
    }
}

TEST_F(RecordAudio, AutoplayMatchIsHeardAndNeverReachesFullScale) {
    const fs::path wav = dir / "match.wav";
    const GameRun run =
        Game("--headless --level --autoplay --matches 1 --seed 3 --record-audio '" + wav.string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    std::string why;
    const std::vector<float> samples = ReadFloatWav(wav, why);
    ASSERT_TRUE(why.empty()) << why;
    EXPECT_GT(samples.size(), std::size_t{48000 * 20}) << "a match lasts longer than 20 s";
    const float peak = Peak(samples);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1.0f);
}

TEST_F(RecordAudio, AnUnwritableFileStopsTheRunAtOnce) {
    const GameRun run =
        Game("--headless --frames 10 --record-audio '" + (dir / "no" / "such" / "x.wav").string() + "'");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("--record-audio: cannot write"), std::string::npos) << run.output;
}
