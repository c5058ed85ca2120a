// The match's look, read from frames of a seeded autoplay match rendered
// off-screen at 540 × 960: a mid-rally frame (the reaction circle up, the
// joystick held) and a frame of the dunk's slow-motion aim. Only those two
// frames are drawn; the others are stepped without presenting, so the run
// stays cheap on a software rasteriser.

#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/PngWriter.hpp"
#include "game/devtools/AutoplayRunner.hpp"
#include "game/frame/events/EventManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vond::EventTypes;

namespace {

using Rgb = std::array<int, 3>;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top
    bool Ok() const { return width > 0 && height > 0; }
    Rgb At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Pixel at a point given in the 1080 × 1920 layout's units from the top left.
    Rgb AtLayout(float x, float y) const {
        return At(static_cast<int>(x * width / 1080.0f), static_cast<int>(y * height / 1920.0f));
    }
};

// Steps frames like the game's loop and presents only the frame asked for.
class ChosenFramesPlatform : public Engine::Platform {
public:
    explicit ChosenFramesPlatform(Engine::SdlPlatform& sdl) : sdl(sdl) {}
    bool PumpEvents(Engine::Runtime& runtime) override { return !stop && sdl.PumpEvents(runtime); }
    double FrameSeconds(Engine::Runtime& runtime) override { return sdl.FrameSeconds(runtime); }
    void Present(Engine::Runtime& runtime) override {
        if (!into) {
            return;
        }
        sdl.CaptureNextFrame();
        sdl.Present(runtime);
        into->width = sdl.CapturedWidth();
        into->height = sdl.CapturedHeight();
        into->rgba = sdl.CapturedPixels();
        into = nullptr;
    }
    Frame* into = nullptr; // the next presented frame lands here
    bool stop = false;     // ends the run at the next frame

private:
    Engine::SdlPlatform& sdl;
};

bool Warm(Rgb c) { // the player's yellow-orange (#FFB627), as drawn
    return c[0] > 215 && c[1] > 140 && c[1] < 215 && c[2] < 110;
}
bool Teal(Rgb c) { // the enemy's teal (#2EC4B6)
    return c[1] > c[0] + 70 && c[2] > c[0] + 60;
}
bool DarkNavy(Rgb c) {
    return c[0] + c[1] + c[2] < 260 && c[2] > c[0];
}

class MatchLook : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Log::SetStderrEnabled(false);
        rally = new Frame();
        dunk = new Frame();
        Engine::SdlPlatformOptions options;
        options.offscreen = true;
        options.windowWidth = 540;
        options.windowHeight = 960;
        options.fixedFrameSeconds = 1.0 / 60.0;
        options.audio = false;
        auto sdl = std::make_unique<Engine::SdlPlatform>(options);
        if (!sdl->Ok()) {
            skipWhy = new std::string(sdl->Error());
            return;
        }
        Engine::Runtime runtime(7);
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
        Vond::Content::StartLevelSkippingMenu(runtime.Scenes());

        // Frames are chosen from the match's own events: a few frames after the
        // first reaction circle opens, and well into the first dunk's aim.
        ChosenFramesPlatform platform(*sdl);
        int rallyIn = -1;
        int dunkIn = -1;
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [&](EventTypes type, const Vond::Managers::Events::EventArgs*) {
                if (type == EventTypes::CharacterIndicatorOpen && rallyIn < 0 && !rally->Ok()) {
                    rallyIn = kRallyDelay;
                }
                if (type == EventTypes::DunkStart && dunkIn < 0 && !dunk->Ok()) {
                    dunkIn = kDunkDelay;
                }
            });
        Vond::DevTools::AutoplaySettings settings;
        settings.Seed = 7u * 7919u + 3u;
        settings.FrameLimit = 3000;
        Vond::DevTools::AutoplayRunner runner(runtime, settings);
        runner.Run(
            platform, [](const Vond::DevTools::MatchRecord&) {},
            [&] {
                // After frame k: ask for frame k + 1 when its countdown ends.
                for (auto [countdown, frame] : {std::pair{&rallyIn, rally}, std::pair{&dunkIn, dunk}}) {
                    if (*countdown > 0 && --*countdown == 0) {
                        platform.into = frame;
                        *countdown = -2; // taken
                    }
                }
                if (rally->Ok() && dunk->Ok()) {
                    platform.stop = true;
                }
            });
        Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr);
        Engine::Log::SetStderrEnabled(true);
        if (const char* folder = std::getenv("DUNEWAVE_LOOK_SHOTS")) { // for looking at
            Engine::WritePng(std::string(folder) + "/rally.png", rally->width, rally->height, rally->rgba);
            Engine::WritePng(std::string(folder) + "/dunk.png", dunk->width, dunk->height, dunk->rgba);
        }
    }
    static void TearDownTestSuite() {
        delete rally;
        delete dunk;
        delete skipWhy;
        skipWhy = nullptr;
    }
    void SetUp() override {
        if (skipWhy) {
            GTEST_SKIP() << "no off-screen GL on this machine: " << *skipWhy;
        }
        ASSERT_TRUE(rally->Ok()) << "no reaction circle opened in the run";
        ASSERT_TRUE(dunk->Ok()) << "no dunk started in the run";
    }

    static constexpr int kRallyDelay = 8;
    static constexpr int kDunkDelay = 40; // frames of the quarter-speed aim: the timer is part full
    static Frame* rally;
    static Frame* dunk;
    static std::string* skipWhy;
};
Frame* MatchLook::rally = nullptr;
Frame* MatchLook::dunk = nullptr;
std::string* MatchLook::skipWhy = nullptr;

TEST_F(MatchLook, TheDunkTimerFillsWarmOnADarkTrack) {
    // The bar's middle row (330 units below the top, 560 wide, the fill inset by 7).
    const float y = 330.0f;
    const Rgb start = dunk->AtLayout(540.0f - 250.0f, y);
    const Rgb end = dunk->AtLayout(540.0f + 250.0f, y);
    EXPECT_TRUE(Warm(start)) << "fill reads " << start[0] << " " << start[1] << " " << start[2];
    EXPECT_TRUE(DarkNavy(end)) << "track reads " << end[0] << " " << end[1] << " " << end[2];
    // Warm runs from the left edge without a gap up to the fill's end, then the track.
    int warm = 0;
    int edge = -1;
    for (float x = 540.0f - 260.0f; x <= 540.0f + 260.0f; x += 4.0f) {
        const Rgb c = dunk->AtLayout(x, y);
        if (Warm(c)) {
            ++warm;
            EXPECT_EQ(edge, -1) << "warm again at " << x << " after the track began";
        } else if (DarkNavy(c) && edge < 0 && warm > 0) {
            edge = static_cast<int>(x);
        }
    }
    EXPECT_GT(edge, 0);
}

TEST_F(MatchLook, TheScoreShowsEachTeamInItsColourAtTheTopCentre) {
    auto count = [](const Frame& f, float x0, float x1, float y0, float y1, auto test) {
        int n = 0;
        for (float y = y0; y < y1; y += 2.0f) {
            for (float x = x0; x < x1; x += 2.0f) {
                n += test(f.AtLayout(x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    // The digits, 110 units either side of the centre, on the dark board 40..180 below the top.
    const int playerWarm = count(*rally, 380.0f, 480.0f, 60.0f, 160.0f, Warm);
    const int playerTeal = count(*rally, 380.0f, 480.0f, 60.0f, 160.0f, Teal);
    const int enemyTeal = count(*rally, 600.0f, 700.0f, 60.0f, 160.0f, Teal);
    const int enemyWarm = count(*rally, 600.0f, 700.0f, 60.0f, 160.0f, Warm);
    EXPECT_GT(playerWarm, 100) << "the player's number is in the player's colour";
    EXPECT_EQ(playerTeal, 0);
    EXPECT_GT(enemyTeal, 100) << "the enemy's number is in the enemy's colour";
    EXPECT_EQ(enemyWarm, 0);
    EXPECT_GT(count(*rally, 330.0f, 750.0f, 50.0f, 170.0f, DarkNavy), 1500) << "on a dark board";
    // The badges beside it: the player's warm, the opponent's in its team colour.
    EXPECT_GT(count(*rally, 200.0f, 280.0f, 80.0f, 140.0f, Warm), 100);
    EXPECT_GT(count(*rally, 800.0f, 880.0f, 80.0f, 140.0f, Teal), 100);
}

TEST_F(MatchLook, TheJoystickIsAHalfSeeThroughNavyNotTheBallsWhite) {
    // Below the player's pair: pixels where navy lies over the sand. Sand is
    // warm (red well above blue); navy over it pulls red down toward blue.
    long long found = 0;
    double alphaSum = 0.0;
    const int top = rally->height * 55 / 100;
    for (int y = top; y < rally->height; ++y) {
        for (int x = 0; x < rally->width; ++x) {
            const auto [r, g, b] = rally->At(x, y);
            if (r > 90 && r < 185 && g <= r && r - b >= 0 && r - b < 48) {
                ++found;
                // Sand's red 235, the navy's 22: the share of navy in the mix.
                alphaSum += (235.0 - r) / (235.0 - 22.0);
            }
        }
    }
    // The knob alone is about 64 px across here.
    ASSERT_GT(found, 2000) << "no see-through navy joystick below the athletes";
    const double alpha = alphaSum / static_cast<double>(found);
    EXPECT_GT(alpha, 0.3);
    EXPECT_LT(alpha, 0.6);
}

// A flat rectangle of one colour with square corners, larger than a label: what
// a missing sprite or an untinted bar looks like. Rounded panels and pills lose
// their corners; the sky and sea bands touch the frame's edge.
std::vector<std::string> PlaceholderRectangles(const Frame& f) {
    constexpr int kTolerance = 3;
    const int minArea = f.width * f.height / 400;
    std::vector<int> region(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height), 0);
    int label = 0;
    std::vector<std::string> found;
    std::vector<int> stack;
    for (int start = 0; start < f.width * f.height; ++start) {
        if (region[static_cast<std::size_t>(start)] != 0) {
            continue;
        }
        ++label;
        const Rgb seed = f.At(start % f.width, start / f.width);
        int area = 0;
        int x0 = f.width, x1 = -1, y0 = f.height, y1 = -1;
        stack.assign(1, start);
        region[static_cast<std::size_t>(start)] = label;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % f.width;
            const int y = at / f.width;
            ++area;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= f.width || n[1] >= f.height) {
                    continue;
                }
                const int i = n[1] * f.width + n[0];
                if (region[static_cast<std::size_t>(i)] != 0) {
                    continue;
                }
                const Rgb c = f.At(n[0], n[1]);
                if (std::abs(c[0] - seed[0]) <= kTolerance && std::abs(c[1] - seed[1]) <= kTolerance &&
                    std::abs(c[2] - seed[2]) <= kTolerance) {
                    region[static_cast<std::size_t>(i)] = label;
                    stack.push_back(i);
                }
            }
        }
        const int boxArea = (x1 - x0 + 1) * (y1 - y0 + 1);
        const bool onEdge = x0 == 0 || y0 == 0 || x1 == f.width - 1 || y1 == f.height - 1;
        auto in = [&](int x, int y) { return region[static_cast<std::size_t>(y * f.width + x)] == label; };
        const bool squareCorners = in(x0, y0) && in(x1, y0) && in(x0, y1) && in(x1, y1);
        if (area >= minArea && !onEdge && squareCorners && area * 100 >= boxArea * 97) {
            found.push_back(std::to_string(x1 - x0 + 1) + "x" + std::to_string(y1 - y0 + 1) + " at " +
                            std::to_string(x0) + "," + std::to_string(y0) + " colour " +
                            std::to_string(seed[0]) + " " + std::to_string(seed[1]) + " " +
                            std::to_string(seed[2]));
        }
    }
    return found;
}

TEST_F(MatchLook, NoFrameHasAFlatPlaceholderRectangle) {
    for (const Frame* f : {rally, dunk}) {
        const auto found = PlaceholderRectangles(*f);
        EXPECT_TRUE(found.empty()) << (f == rally ? "rally: " : "dunk: ") << found.size() << ", first "
                                   << (found.empty() ? "" : found.front());
    }
}

} // namespace
