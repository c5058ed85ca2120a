// Runs the built game the way CI does, with no display, in a window on SDL's
// off-screen driver: a match screenshot must show the sand court, the net
// across it and the score labels on their board, the same picture for the
// same seed; a screenshot is the frame of the window the game runs in,
// whatever its mode; and a plain start without a display must fail in one line.

#include "tests/app/GameRun.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTest::GameRun;
using AppTest::RunGame;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::array<int, 3> At(int x, int y) const { // y from the top
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Reads the game's own screenshots: 8-bit RGBA, stored (uncompressed) deflate
// blocks, filter 0 on every row. Anything else fails the read.
bool ReadScreenshot(const fs::path& path, Image& out, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 33 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') {
        why = "not a PNG";
        return false;
    }
    std::vector<std::uint8_t> z;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = Be32(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (at + 12 + length > bytes.size()) {
            why = "truncated chunk";
            return false;
        }
        const std::uint8_t* data = &bytes[at + 8];
        if (type == "IHDR") {
            out.width = static_cast<int>(Be32(data));
            out.height = static_cast<int>(Be32(data + 4));
            if (data[8] != 8 || data[9] != 6) {
                why = "not 8-bit RGBA";
                return false;
            }
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + length);
        }
        at += 12 + length;
    }
    std::vector<std::uint8_t> raw;
    for (std::size_t at = 2; at + 5 <= z.size();) { // past the zlib header
        const std::uint8_t header = z[at];
        if ((header & 0x06) != 0) {
            why = "compressed deflate block";
            return false;
        }
        const std::size_t n = z[at + 1] | (std::size_t{z[at + 2]} << 8);
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(std::min(at + 5 + n, z.size())));
        at += 5 + n;
        if (header & 1) {
            break;
        }
    }
    const std::size_t row = static_cast<std::size_t>(out.width) * 4 + 1;
    if (out.width <= 0 || out.height <= 0 || raw.size() < row * static_cast<std::size_t>(out.height)) {
        why = "pixel data too short";
        return false;
    }
    out.rgba.clear();
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* r = &raw[row * static_cast<std::size_t>(y)];
        if (r[0] != 0) {
            why = "filtered row";
            return false;
        }
        out.rgba.insert(out.rgba.end(), r + 1, r + row);
    }
    return true;
}

bool IsSand(std::array<int, 3> c) {
    const auto [r, g, b] = c;
    return r >= 170 && r > g && g > b && r - b >= 50 && g >= 130 && b >= 60;
}

bool IsSea(std::array<int, 3> c) {
    const auto [r, g, b] = c;
    return g > r + 60 && b > r + 60;
}

bool IsNavy(std::array<int, 3> c) {
    const auto [r, g, b] = c;
    return b > r + 8 && r < 90 && g < 100 && b < 140;
}

class MatchScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new fs::path(fs::temp_directory_path() / ("dunewave-app-test-" + std::to_string(getpid())));
        fs::create_directories(*folder / "data");
        shot = new Image();
        const fs::path png = *folder / "match.png";
        run = new GameRun(RunGame("--level --seed 5 --screenshot '" + png.string() +
                                      "' --frames 90 --data-dir '" + (*folder / "data").string() + "'",
                                  "offscreen"));
        if (run->code == 0) {
            readOk = ReadScreenshot(png, *shot, readError);
        }
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
        delete folder;
        delete shot;
        delete run;
    }
    void SetUp() override {
        if (run->code != 0 && run->output.find("cannot open") != std::string::npos) {
            SKIP_OR_FAIL_IN_CI("no off-screen GL on this machine: " << run->output);
        }
        ASSERT_EQ(run->code, 0) << run->output;
        ASSERT_TRUE(readOk) << readError;
    }
    // The share of pixels in a box (fractions of the frame, y from the top) that pass `test`.
    template <typename Test> static double Share(double x0, double x1, double y0, double y1, Test test) {
        int hits = 0;
        int total = 0;
        for (int y = static_cast<int>(y0 * shot->height); y < static_cast<int>(y1 * shot->height); ++y) {
            for (int x = static_cast<int>(x0 * shot->width); x < static_cast<int>(x1 * shot->width); ++x) {
                hits += test(shot->At(x, y)) ? 1 : 0;
                ++total;
            }
        }
        return total > 0 ? static_cast<double>(hits) / total : 0.0;
    }

    static fs::path* folder;
    static Image* shot;
    static GameRun* run;
    static bool readOk;
    static std::string readError;
};
fs::path* MatchScreenshot::folder = nullptr;
Image* MatchScreenshot::shot = nullptr;
GameRun* MatchScreenshot::run = nullptr;
bool MatchScreenshot::readOk = false;
std::string MatchScreenshot::readError;

TEST_F(MatchScreenshot, IsThePortraitReferenceFrame) {
    EXPECT_EQ(shot->width * 16, shot->height * 9);
}

TEST_F(MatchScreenshot, SandFillsTheCourtAndTheBeachBelowTheSea) {
    // The player's half below the athletes, and the beach beside the court.
    EXPECT_GT(Share(0.3, 0.7, 0.89, 0.98, IsSand), 0.85);
    EXPECT_GT(Share(0.02, 0.12, 0.6, 0.95, IsSand), 0.8);
    // The match view looks down on the court steeply: the sky is above the
    // picture, and a strip of sea runs along its top edge, above the shore,
    // behind the score board and its badges.
    EXPECT_GT(Share(0.0, 1.0, 0.0, 0.09, IsSea), 0.45);
    EXPECT_LT(Share(0.3, 0.7, 0.0, 0.08, IsSand), 0.05);
}

TEST_F(MatchScreenshot, TheNetIsADarkNavyBandAcrossTheMiddle) {
    // Some row of the middle band is navy across most of the court's width.
    double best = 0.0;
    for (double y = 0.44; y < 0.6; y += 0.004) {
        best = std::max(best, Share(0.25, 0.75, y, y + 0.004, IsNavy));
    }
    EXPECT_GT(best, 0.6);
}

TEST_F(MatchScreenshot, TheScoreLabelsAreRenderedText) {
    // Each number is a bright, coloured glyph in a dark outline on the dark
    // board at the top centre, a tenth of the width either side of the middle.
    for (double centre : {0.398, 0.602}) {
        const double glyph = Share(centre - 0.045, centre + 0.045, 0.03, 0.085, [](std::array<int, 3> c) {
            const int high = std::max({c[0], c[1], c[2]});
            const int low = std::min({c[0], c[1], c[2]});
            return high > 170 && high - low > 80;
        });
        const double dark = Share(centre - 0.045, centre + 0.045, 0.03, 0.085,
                                  [](std::array<int, 3> c) { return c[0] + c[1] + c[2] < 200; });
        EXPECT_GT(glyph, 0.05) << "label at " << centre;
        EXPECT_GT(dark, 0.2) << "label at " << centre;
    }
}

TEST_F(MatchScreenshot, IsTheSamePictureForTheSameSeed) {
    // The frames before the screenshot stand for 1/60 s each, however long they took to draw.
    const fs::path again = *folder / "again.png";
    const GameRun second = RunGame("--level --seed 5 --screenshot '" + again.string() +
                                       "' --frames 90 --data-dir '" + (*folder / "data-again").string() + "'",
                                   "offscreen");
    ASSERT_EQ(second.code, 0) << second.output;
    Image other;
    std::string why;
    ASSERT_TRUE(ReadScreenshot(again, other, why)) << why;
    ASSERT_EQ(other.width, shot->width);
    ASSERT_EQ(other.height, shot->height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < other.rgba.size(); ++i) {
        differing += other.rgba[i] != shot->rgba[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << "bytes that differ between two runs of the same seed";
}

// The size of the off-screen driver's only display, which a full-screen window takes.
std::array<int, 2> OffscreenDisplaySize() {
    std::array<int, 2> size{0, 0};
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ADD_FAILURE() << "SDL's off-screen driver does not start: " << SDL_GetError();
        return size;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        size = {mode.w, mode.h};
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

TEST(Screenshot, IsTheFrameOfTheWindowTheGameRunsIn) {
    // A screenshot changes nothing about the run: the window keeps the size and mode asked for.
    struct Case {
        const char* arguments;
        std::array<int, 2> size;
    };
    const fs::path folder = fs::temp_directory_path() / ("dunewave-window-shot-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const Case& c : {Case{"--window 360x640", {360, 640}}, Case{"", {540, 960}},
                          Case{"--fullscreen", OffscreenDisplaySize()}}) {
        SCOPED_TRACE(c.arguments);
        const fs::path png = folder / "shot.png";
        fs::remove(png);
        const GameRun run = RunGame(std::string(c.arguments) + " --seed 2 --frames 3 --screenshot '" +
                                        png.string() + "' --data-dir '" + (folder / "data").string() + "'",
                                    "offscreen");
        ASSERT_EQ(run.code, 0) << run.output;
        Image image;
        std::string why;
        ASSERT_TRUE(ReadScreenshot(png, image, why)) << why;
        EXPECT_EQ((std::array<int, 2>{image.width, image.height}), c.size);
        // The main menu's picture: sand and sky, not an empty window.
        int lit = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            lit += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 150 ? 1 : 0;
        }
        EXPECT_GT(lit, image.width * image.height / 2) << "pixels brighter than near-black";
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST(NoDisplay, SaysSoInOneLineNamesTheWaysWithoutADisplayAndExitsOne) {
    const GameRun run = RunGame("--frames 5", "");
    EXPECT_EQ(run.code, 1) << run.output;
    std::size_t lines = 0;
    for (char c : run.output) {
        lines += c == '\n' ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.output;
}

} // namespace
