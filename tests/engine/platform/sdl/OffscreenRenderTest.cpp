#include "content/models/Court.hpp"
#include "content/models/MatchCamera.hpp"
#include "content/models/PreviewScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/ParticleEmitter.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RigidBatch.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace Engine;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
const long long kSoftwareScenePixels = SdlPlatformOptions{}.softwareScenePixels;

struct Rgb8 {
    int r, g, b;
};

// The ways a frame reaches the window: drawn multisampled into a target of its own, resolved and
// copied to the window; drawn straight into the window; or (low quality on a software rasteriser)
// the scene drawn smaller, stretched over the window, the screen canvases on top at full size.
struct FramePath {
    const char* name;
    int msaaSamples;
    RenderQuality quality;
    long long softwareScenePixels;
};

void PrintTo(const FramePath& path, std::ostream* out) {
    *out << path.name;
}

// One off-screen platform and runtime per test and frame path; skipped where no GL context can be made.
// A child of `canvas` placed by its bottom-left corner, in canvas units.
Object& Box(Object& canvas, const std::string& name, glm::vec2 at, glm::vec2 size) {
    Object& o = canvas.CreateChild(name);
    auto& rt = Ui::RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

// A magenta label of `text` in a box placed as Box places it.
Ui::Text& MagentaLabel(Object& canvas, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const std::string& text) {
    auto& label = Box(canvas, name, at, size).AddComponent<Ui::Text>();
    label.text = text;
    label.fontSize = 60.0f;
    label.color = {1.0f, 0.0f, 1.0f, 1.0f};
    return label;
}
bool IsMagenta(Rgb8 c) {
    return c.r > 200 && c.b > 200 && c.g < 60;
}

class OffscreenRender : public ::testing::TestWithParam<FramePath> {
protected:
    void SetUp() override {
        log = std::make_unique<LogCapture>();
        SdlPlatformOptions options;
        options.offscreen = true;
        options.msaaSamples = GetParam().msaaSamples;
        options.softwareScenePixels = GetParam().softwareScenePixels;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.fixedFrameSeconds = 1.0 / 60.0;
        options.screenshotPath = screenshotPath;
        options.screenshotFrame = 2;
        runtime = std::make_unique<Runtime>();
        runtime->Application().renderQuality = GetParam().quality;
        platform = std::make_unique<SdlPlatform>(options);
        if (!platform->Ok()) {
            SKIP_OR_FAIL_IN_CI("no off-screen GL here (SDL offscreen driver with EGL and Mesa needed): "
                               << platform->Error());
        }
    }
    void TearDown() override {
        // Every program a scene needs (one per material kind and interface shape) must build:
        // a broken one would only show as a fall-back look or a missing element.
        for (const LogLine& line : log->Lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
        platform.reset();
        runtime.reset();
        std::remove(screenshotPath.c_str());
    }

    // Loads a scene of one screen canvas whose units are the frame's pixels, filled by `fill`, and
    // draws two frames of it.
    void ShowPixelCanvas(const std::string& name, const std::function<void(Object&)>& fill) {
        runtime->Scenes().Register(name, "Scenes/" + name + ".scene", [fill](Scene& s) {
            Object& canvasObject = s.CreateObject("Canvas");
            Ui::RectTransform::Of(canvasObject);
            auto& canvas = canvasObject.AddComponent<Ui::Canvas>();
            canvas.referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
            fill(canvasObject);
        });
        runtime->Scenes().LoadSceneNow(name);
        RunFrames(2);
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(platform->PumpEvents(*runtime));
            runtime->Step(platform->FrameSeconds(*runtime));
            if (i == n - 1) {
                platform->CaptureNextFrame();
            }
            platform->Present(*runtime);
        }
        ASSERT_EQ(platform->CapturedWidth(), kWidth);
        ASSERT_EQ(platform->CapturedHeight(), kHeight);
        // The frame went the way this case is about (a small frame is multisampled even on a CPU when
        // asked for; a smaller scene is a software rasteriser's alone).
        if (GetParam().msaaSamples > 0) {
            ASSERT_GT(platform->LastFrameSamples(), 0);
            ASSERT_FALSE(platform->LastFrameDirect());
        } else if (GetParam().quality == RenderQuality::Low && platform->SoftwareGl()) {
            ASSERT_EQ(platform->LastFrameSamples(), 0);
            ASSERT_FALSE(platform->LastFrameDirect());
            ASSERT_NEAR(platform->LastFrameSceneScale(), 0.5f, 0.01f);
        } else {
            ASSERT_EQ(platform->LastFrameSamples(), 0);
            ASSERT_TRUE(platform->LastFrameDirect());
        }
    }
    // Pixel at screen coordinates with the origin bottom-left, as the camera reports them.
    Rgb8 At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, kWidth - 1);
        const int y = std::clamp(kHeight - 1 - static_cast<int>(p.y), 0, kHeight - 1);
        const auto& px = platform->CapturedPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // Pixels in the box from `from` to `to` (screen, bottom-left origin) that pass `test`.
    template <typename Test> int Count(glm::vec2 from, glm::vec2 to, Test&& test) const {
        int n = 0;
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                n += test(At({static_cast<float>(x), static_cast<float>(y)})) ? 1 : 0;
            }
        }
        return n;
    }
    // The brightest pixel within `radius` pixels, for features only a pixel or two wide.
    Rgb8 BrightestNear(glm::vec3 world, int radius) const {
        const glm::vec3 s = Camera::Main(*runtime)->WorldToScreenPoint(world);
        Rgb8 best{0, 0, 0};
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Rgb8 c = At({s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)});
                if (c.r + c.g + c.b > best.r + best.g + best.b) {
                    best = c;
                }
            }
        }
        return best;
    }
    Rgb8 AtWorld(glm::vec3 world) const {
        const glm::vec3 s = Camera::Main(*runtime)->WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0.0f);
        return At(glm::vec2(s));
    }
    static bool Sandy(Rgb8 c) { return c.r > 170 && c.r > c.g && c.g > c.b && c.r - c.b > 50; }
    static bool Navy(Rgb8 c) { return c.b >= c.r && c.r < 110 && c.g < 120 && c.b < 150; }

    // One file per case (its name holds the frame path): ctest runs the cases side by side.
    std::string screenshotPath = [] {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return ::testing::TempDir() + "offscreen_render_" + name + ".png";
    }();
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_P(OffscreenRender, CourtShowsSandLinesAndTheNetAcrossTheMiddle) {
    runtime->Scenes().Register("Court", "Scenes/Court.scene", [](Scene& s) {
        Vond::Content::BuildCourt(s);
        Vond::Content::AddMatchCamera(s);
    });
    runtime->Scenes().LoadSceneNow("Court");
    RunFrames(2);

    // Open sand in both halves, away from lines.
    for (glm::vec3 p : {glm::vec3(-1.3f, 0, -4.0f), glm::vec3(1.5f, 0, -2.5f), glm::vec3(0.9f, 0, 6.0f),
                        glm::vec3(-3.5f, 0, -5.0f)}) {
        const Rgb8 c = AtWorld(p);
        EXPECT_TRUE(Sandy(c)) << "sand at " << p.x << "," << p.z << " reads " << c.r << " " << c.g << " "
                              << c.b;
    }
    // A side line is white-ish, brighter in blue than the sand beside it.
    const Rgb8 line = AtWorld({-2.65f, 0.0f, -5.0f});
    EXPECT_GT(line.b, AtWorld({-2.0f, 0.0f, -5.0f}).b + 25);

    // The net: dark navy across the court between the bands.
    int navy = 0;
    int samples = 0;
    for (float x = -2.4f; x <= 2.4f; x += 0.2f) {
        ++samples;
        navy += Navy(AtWorld({x, 1.7f, 0.0f})) ? 1 : 0;
    }
    EXPECT_GE(navy, samples * 8 / 10) << navy << " of " << samples << " net samples are navy";
    // The white top band above the mesh.
    const Rgb8 band = BrightestNear({0.3f, 2.2f, 0.0f}, 2);
    EXPECT_GT(band.r + band.g + band.b, 3 * 190);

    // Above the horizon: the sky gradient, bluish, lighter than the navy net.
    const Rgb8 sky = At({kWidth * 0.5f, kHeight - 2.0f});
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 150);

    // The same frame went to the PNG file the options asked for.
    EXPECT_TRUE(platform->ScreenshotWritten());
    std::ifstream png(screenshotPath, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_P(OffscreenRender, OverlayTextPanelsAndGroupAlphaReachThePixels) {
    runtime->Scenes().Register("Ui", "Scenes/Ui.scene", [](Scene& s) {
        Object& cam = s.CreateObject("Camera");
        cam.AddComponent<Camera>().backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        Object& canvas = s.CreateObject("Canvas");
        Ui::RectTransform::Of(canvas);
        canvas.AddComponent<Ui::Canvas>();
        auto box = [&](const char* name, glm::vec2 at, glm::vec2 size) -> Object& {
            return Box(canvas, name, at, size);
        };
        // Canvas units are 1080 × 1920, three times the test screen.
        auto& panel = box("Panel", {60, 1400}, {960, 300}).AddComponent<Ui::Image>();
        panel.sprite = "panel";
        panel.color = {0.0f, 0.0f, 1.0f, 1.0f};
        auto& label = box("Label", {60, 1400}, {960, 300}).AddComponent<Ui::Text>();
        label.text = "HELLO SAND";
        label.fontSize = 150.0f;
        label.color = {1.0f, 0.0f, 1.0f, 1.0f};
        Object& faded = box("Faded", {60, 200}, {960, 300});
        faded.AddComponent<Ui::CanvasGroup>().alpha = 0.0f;
        faded.AddComponent<Ui::Image>().color = {1.0f, 1.0f, 1.0f, 1.0f};
        auto& bar = box("Bar", {60, 800}, {960, 120}).AddComponent<Ui::Image>();
        bar.type = Ui::ImageType::Filled;
        bar.SetFillAmount(0.25f);
        bar.color = {0.0f, 1.0f, 0.0f, 1.0f};
    });
    runtime->Scenes().LoadSceneNow("Ui");
    RunFrames(2);
    if (!platform->Renderer().Stats().textAvailable) {
        SKIP_OR_FAIL_IN_CI("no DejaVu Sans through fontconfig; text is not drawn");
    }

    // Text: magenta pixels inside the panel, blue panel around them.
    int magenta = 0;
    int blue = 0;
    for (int y = 1400 / 3; y < 1700 / 3; ++y) {
        for (int x = 60 / 3; x < 1020 / 3; ++x) {
            const Rgb8 c = At({static_cast<float>(x), static_cast<float>(y)});
            magenta += (c.r > 200 && c.b > 200 && c.g < 60) ? 1 : 0;
            blue += (c.b > 200 && c.r < 40 && c.g < 40) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 300) << "text pixels";
    EXPECT_GT(blue, 20000) << "panel pixels";
    // Rounded corner: the very corner of the panel's rectangle stays background.
    const Rgb8 corner = At({60.0f / 3.0f + 1.0f, 1700.0f / 3.0f - 2.0f});
    EXPECT_LT(corner.b, 150);
    // Fully faded group draws nothing.
    const Rgb8 hidden = At({540.0f / 3.0f, 350.0f / 3.0f});
    EXPECT_LT(hidden.r + hidden.g + hidden.b, 30);
    // A quarter fill from the left.
    EXPECT_GT(At({(60.0f + 100.0f) / 3.0f, 860.0f / 3.0f}).g, 200);
    EXPECT_LT(At({(60.0f + 600.0f) / 3.0f, 860.0f / 3.0f}).g, 30);
    EXPECT_GT(platform->Renderer().Stats().textsDrawn, 0);
}

// A column of labelled buttons draws in one call for the buttons (shadows and faces) and one for
// the labels; a plain rectangle over the first label still hides it, and the labels beneath the
// others still show over their buttons.
TEST_P(OffscreenRender, LabelledButtonsDrawTogetherAndWhatLiesOverThemStaysOver) {
    ShowPixelCanvas("Buttons", [](Object& canvasObject) {
        auto box = [&](const std::string& name, glm::vec2 at, glm::vec2 size) -> Object& {
            return Box(canvasObject, name, at, size);
        };
        for (int i = 0; i < 6; ++i) {
            const glm::vec2 at(40.0f, 40.0f + 95.0f * static_cast<float>(i));
            auto& face = box("Button" + std::to_string(i), at, {280, 70}).AddComponent<Ui::Image>();
            face.sprite = "button";
            face.color = {0.0f, 0.0f, 1.0f, 1.0f};
            MagentaLabel(canvasObject, "Label" + std::to_string(i), at, {280, 70}, "PLAY");
        }
        box("Cover", {60, 45}, {240, 60}).AddComponent<Ui::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    });
    if (!platform->Renderer().Stats().textAvailable) {
        SKIP_OR_FAIL_IN_CI("no DejaVu Sans through fontconfig; text is not drawn");
    }
    EXPECT_EQ(platform->Renderer().Stats().uiDrawCalls, 3) << "buttons, labels, the cover";
    EXPECT_EQ(platform->Renderer().Stats().textsDrawn, 6);
    const auto green = [](Rgb8 c) { return c.g > 240 && c.r < 10 && c.b < 10; };
    EXPECT_EQ(Count({60, 45}, {300, 105}, IsMagenta), 0) << "the first label shows through its cover";
    EXPECT_EQ(Count({61, 46}, {299, 104}, green), 238 * 58) << "the cover is solid";
    for (int i = 1; i < 6; ++i) {
        const float y = 40.0f + 95.0f * static_cast<float>(i);
        EXPECT_GT(Count({40, y}, {320, y + 70}, IsMagenta), 100) << "label " << i << " over its button";
    }
}

// A label off the screen (on a tab slid aside) is not drawn into the text atlas, while one whose
// text overflows its rectangle back onto the screen still shows.
TEST_P(OffscreenRender, LabelsOffTheScreenAreLeftOutButTextOverflowingOntoItShows) {
    ShowPixelCanvas("Labels", [](Object& canvasObject) {
        MagentaLabel(canvasObject, "OnScreen", {40, 40}, {280, 70}, "PLAY");
        MagentaLabel(canvasObject, "TabAside", {kWidth + 400, 40}, {280, 70}, "SHOP");
        // Unwrapped and centred on a 20-unit box just past the right edge, the text spills back over it.
        MagentaLabel(canvasObject, "Spilling", {kWidth + 10, 300}, {20, 70}, "OVERFLOWING").wrap = false;
    });
    if (!platform->Renderer().Stats().textAvailable) {
        SKIP_OR_FAIL_IN_CI("no DejaVu Sans through fontconfig; text is not drawn");
    }
    EXPECT_EQ(platform->Renderer().Stats().textsLookedUp, 2) << "the label a screen aside was left out";
    EXPECT_EQ(platform->Renderer().Stats().textsDrawn, 2);
    const int spilled = Count({kWidth - 150, 300}, {kWidth, 370}, IsMagenta);
    EXPECT_GT(spilled, 100) << "the text spilling onto the screen from a box beyond its edge";
}

// Flags, the coin and an upgrade glyph drawn 1:1 (canvas units are pixels here), sampled where each
// design has a known colour.
TEST_P(OffscreenRender, FlagsCoinAndIconsDrawTheirDesigns) {
    struct Sample {
        const char* sprite;
        glm::vec2 at; // fraction across the sprite, y up
        Rgb8 colour;
    };
    const Sample samples[] = {
        {"FlagJapan", {0.5f, 0.5f}, {188, 0, 45}},
        {"FlagJapan", {0.1f, 0.1f}, {255, 255, 255}},
        {"FlagGermany", {0.5f, 0.85f}, {0, 0, 0}},
        {"FlagGermany", {0.5f, 0.15f}, {255, 206, 0}},
        {"FlagFrance", {0.15f, 0.5f}, {0, 85, 164}},
        {"FlagFrance", {0.85f, 0.5f}, {239, 65, 53}},
        {"FlagBrazil", {0.06f, 0.08f}, {0, 156, 59}},
        {"FlagBrazil", {0.5f, 0.5f}, {0, 39, 118}},
        {"FlagBrazil", {0.5f, 0.8f}, {255, 223, 0}},
        {"FlagSweden", {0.8f, 0.8f}, {0, 106, 167}},
        {"FlagUSA", {0.8f, 0.96f}, {178, 34, 52}},
        {"FlagUSA", {0.07f, 0.57f}, {60, 59, 110}},
        {"FlagSwitzerland", {0.5f, 0.5f}, {255, 255, 255}},
        {"FlagSwitzerland", {0.1f, 0.1f}, {218, 41, 28}},
        {"Coin", {0.5f, 0.2f}, {240, 170, 30}},
    };
    constexpr float kW = 90.0f;
    constexpr float kH = 60.0f;
    ShowPixelCanvas("Flags", [&](Object& canvasObject) {
        int i = 0;
        for (const Sample& sample : samples) {
            Object& o = canvasObject.CreateChild(sample.sprite);
            auto& rt = Ui::RectTransform::Of(o);
            rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
            rt.pivot = {0.0f, 0.0f};
            rt.anchoredPosition = {10.0f + 110.0f * static_cast<float>(i % 3),
                                   10.0f + 80.0f * static_cast<float>(i / 3)};
            rt.sizeDelta = {kW, kH};
            o.AddComponent<Ui::Image>().sprite = sample.sprite;
            ++i;
        }
    });
    int i = 0;
    for (const Sample& sample : samples) {
        const glm::vec2 corner(10.0f + 110.0f * static_cast<float>(i % 3),
                               10.0f + 80.0f * static_cast<float>(i / 3));
        const Rgb8 c = At(corner + sample.at * glm::vec2(kW, kH));
        // The cloth's light shading moves colours a little; the design must still be unmistakable.
        EXPECT_NEAR(c.r, sample.colour.r, 40) << sample.sprite << " at " << sample.at.x << "," << sample.at.y;
        EXPECT_NEAR(c.g, sample.colour.g, 40) << sample.sprite << " at " << sample.at.x << "," << sample.at.y;
        EXPECT_NEAR(c.b, sample.colour.b, 40) << sample.sprite << " at " << sample.at.x << "," << sample.at.y;
        ++i;
    }
}

TEST_P(OffscreenRender, PreviewSceneDrawsAthletesBallAndHud) {
    Vond::Content::RegisterPreviewScene(*runtime);
    runtime->Scenes().LoadSceneNow(Vond::Content::kPreviewSceneName);
    RunFrames(3);
    const RenderStats& stats = platform->Renderer().Stats();
    EXPECT_GT(stats.meshRenderers, 100);
    EXPECT_GT(stats.triangles, 10000);
    // The ball over the player's half is bright against the sand below it.
    Object* ball = runtime->FindObject("Ball");
    ASSERT_NE(ball, nullptr);
    const Rgb8 b = BrightestNear(ball->Position(), 2);
    EXPECT_GT(b.r + b.g + b.b, 3 * 140);
    // Its blob shadow darkens the sand under it.
    glm::vec3 ground = ball->Position();
    ground.y = 0.0f;
    const Rgb8 shade = AtWorld(ground);
    const Rgb8 beside = AtWorld(ground + glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_LT(shade.r + shade.g + shade.b, beside.r + beside.g + beside.b - 20);
}

TEST_P(OffscreenRender, LinesParticlesAndWorldCanvasesDrawInTheScene) {
    runtime->Scenes().Register("Fx", "Scenes/Fx.scene", [](Scene& s) {
        Object& cam = s.CreateObject("Camera");
        cam.AddComponent<Camera>().backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        auto& line = s.CreateObject("Arc").AddComponent<LineRenderer>();
        line.SetPositions({{-3.0f, 1.0f, 10.0f}, {0.0f, 1.5f, 10.0f}, {3.0f, 1.0f, 10.0f}});
        line.startWidth = line.endWidth = 0.4f;
        line.startColor = line.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
        Object& fx = s.CreateObject("Sparks");
        fx.SetPosition({0.0f, -1.5f, 10.0f});
        auto& emitter = fx.AddComponent<ParticleEmitter>();
        emitter.startSpeed = 0.0f;
        emitter.startSize = 1.0f;
        emitter.startLifetime = 10.0f;
        emitter.startColor = emitter.endColor = {0.0f, 1.0f, 0.0f, 1.0f};
        emitter.Emit(1);
        Object& label = s.CreateObject("Label");
        label.SetPosition({-1.0f, -4.5f, 12.0f});
        auto& rt = Ui::RectTransform::Of(label);
        rt.sizeDelta = {2.0f, 1.0f};
        label.AddComponent<Ui::Canvas>().renderMode = Ui::RenderMode::WorldSpace;
        label.AddComponent<Ui::Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
    });
    runtime->Scenes().LoadSceneNow("Fx");
    RunFrames(1);
    const Rgb8 arc = AtWorld({0.0f, 1.5f, 10.0f});
    EXPECT_GT(arc.r, 200);
    EXPECT_LT(arc.g, 40);
    const Rgb8 spark = AtWorld({0.0f, -1.5f, 10.0f});
    EXPECT_GT(spark.g, 150) << "soft round particle, solid at its centre";
    EXPECT_LT(AtWorld({0.48f, -1.02f, 10.0f}).g, 60) << "its square corner is cut away";
    const Rgb8 panel = AtWorld({-1.0f, -4.5f, 12.0f});
    EXPECT_GT(panel.b, 200) << "world-space canvas at its object";
}

// A batch draws its parts in one call, each where its own object is this frame: a part that moves is
// drawn where it went, a hidden one is gone, and a mirrored one (drawn on its own) still shows.
TEST_P(OffscreenRender, BatchedPartsFollowTheirObjects) {
    runtime->Scenes().Register("Batch", "Scenes/Batch.scene", [](Scene& s) {
        s.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        Object& root = s.CreateObject("Props");
        root.SetPosition({0.0f, 0.0f, 10.0f});
        root.AddComponent<RigidBatch>();
        const auto white = Material::Unlit(glm::vec4(1.0f));
        const auto cube = [&](const char* name, glm::vec3 at, glm::vec4 colour) -> Object& {
            Object& part = root.CreateChild(name);
            part.SetLocalPosition(at);
            part.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(glm::vec3(1.0f), colour)),
                                            white);
            return part;
        };
        cube("Red", {-1.5f, 0.0f, 0.0f}, {1, 0, 0, 1});
        cube("Green", {1.5f, 0.0f, 0.0f}, {0, 1, 0, 1});
        cube("Blue", {0.0f, -2.0f, 0.0f}, {0, 0, 1, 1}).SetLocalScale({-1.0f, 1.0f, 1.0f});
    });
    runtime->Scenes().LoadSceneNow("Batch");
    RunFrames(1);
    EXPECT_EQ(platform->Renderer().Stats().drawCalls, 2) << "red and green together, the mirrored blue alone";
    EXPECT_GT(AtWorld({-1.5f, 0.0f, 9.5f}).r, 200);
    EXPECT_GT(AtWorld({1.5f, 0.0f, 9.5f}).g, 200);
    EXPECT_GT(AtWorld({0.0f, -2.0f, 9.5f}).b, 200);

    runtime->FindObject("Green")->SetLocalPosition({1.5f, 2.0f, 0.0f});
    runtime->FindObject("Red")->SetActive(false);
    RunFrames(1);
    EXPECT_LT(AtWorld({-1.5f, 0.0f, 9.5f}).r, 40) << "hidden";
    EXPECT_LT(AtWorld({1.5f, 0.0f, 9.5f}).g, 40) << "moved away";
    EXPECT_GT(AtWorld({1.5f, 2.0f, 9.5f}).g, 200) << "moved here";
    EXPECT_GT(AtWorld({0.0f, -2.0f, 9.5f}).b, 200);
}

INSTANTIATE_TEST_SUITE_P(FramePaths, OffscreenRender,
                         ::testing::Values(FramePath{"Multisampled", 4, RenderQuality::High,
                                                     kSoftwareScenePixels},
                                           FramePath{"Direct", 0, RenderQuality::High, kSoftwareScenePixels},
                                           FramePath{"SmallerScene", 0, RenderQuality::Low,
                                                     static_cast<long long>(kWidth) * kHeight / 4}),
                         [](const ::testing::TestParamInfo<FramePath>& info) { return info.param.name; });

TEST(SdlPlatform, NoDisplayIsAReportedErrorNotACrash) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    {
        SdlPlatform platform(SdlPlatformOptions{});
        EXPECT_FALSE(platform.Ok());
        EXPECT_NE(platform.Error().find("display"), std::string::npos) << platform.Error();
        EXPECT_EQ(platform.Error().find('\n'), std::string::npos) << "one line";
        Runtime runtime;
        EXPECT_FALSE(platform.PumpEvents(runtime));
        platform.Present(runtime); // harmless
        platform.Rumble(1.0f, 1.0f, 100);
        EXPECT_FALSE(platform.HasAudio());
    }
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
