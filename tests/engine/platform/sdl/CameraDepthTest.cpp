// A camera's depth texture on real GL: off it costs nothing and holds nothing; on, it holds the opaque
// scene's depth (resolved from a multisampled frame, at the scene's own size in a stretched one) while
// the frame itself is drawn as before.

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/platform/sdl/detail/GlErrors.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/support/main/ExpectLog.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace Engine;

constexpr int kWidth = 180;
constexpr int kHeight = 320;

struct DepthPath {
    const char* name;
    int msaaSamples;
    RenderQuality quality;
    long long softwareScenePixels;
};

void PrintTo(const DepthPath& path, std::ostream* out) {
    *out << path.name;
}

class CameraDepthTexture : public ::testing::TestWithParam<DepthPath> {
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
        runtime = std::make_unique<Runtime>();
        runtime->Application().renderQuality = GetParam().quality;
        platform = std::make_unique<SdlPlatform>(options);
        if (!platform->Ok()) {
            SKIP_OR_FAIL_IN_CI("no off-screen GL here (SDL offscreen driver with EGL and Mesa needed): "
                               << platform->Error());
        }
        // Near, a red square low left of the middle; far, a wall over the lower half; above it nothing.
        // A green square in front of the wall is transparent: it blends and leaves depth alone.
        runtime->Scenes().Register("Depth", "Scenes/Depth.scene", [this](Scene& s) {
            camera = &s.CreateObject("Camera").AddComponent<Camera>();
            camera->farClip = 100.0f;
            const auto quad = [&s](const char* name, glm::vec3 at, float size, std::shared_ptr<Material> m) {
                Object& o = s.CreateObject(name);
                o.SetPosition(at);
                o.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Quad(size, size)),
                                             std::move(m));
            };
            quad("Near", kNear, 0.5f, Material::Unlit({1, 0, 0, 1}));
            quad("Wall", {0.0f, -24.0f, kWallZ}, 48.0f, Material::Unlit({0, 0, 1, 1}));
            quad("Glass", kGlass, 0.5f, Material::Transparent({0, 1, 0, 1}));
        });
        runtime->Scenes().LoadSceneNow("Depth");
    }
    void TearDown() override {
        for (const LogLine& line : log->Lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
        platform.reset();
        runtime.reset();
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(platform->PumpEvents(*runtime));
            runtime->Step(platform->FrameSeconds(*runtime));
            platform->CaptureNextFrame();
            platform->Present(*runtime);
        }
    }
    // Window depth (0 near plane .. 1 far plane) where `world` lands, as the camera's own matrices put it.
    float ExpectedDepth(glm::vec3 world) const {
        const glm::vec4 clip = camera->ViewProjectionMatrix() * glm::vec4(world, 1.0f);
        return clip.z / clip.w * 0.5f + 0.5f;
    }
    // The kept depth under `world`; the texture is the scene's size, which a stretched frame makes smaller.
    float DepthAt(const std::vector<float>& depths, const Engine::CameraDepth& view, glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x =
            std::clamp(static_cast<int>(s.x * static_cast<float>(view.width) / kWidth), 0, view.width - 1);
        const int y =
            std::clamp(static_cast<int>(s.y * static_cast<float>(view.height) / kHeight), 0, view.height - 1);
        return depths[static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width) +
                      static_cast<std::size_t>(x)];
    }
    std::array<int, 3> ColourAt(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x = std::clamp(static_cast<int>(s.x), 0, kWidth - 1);
        const int y = std::clamp(kHeight - 1 - static_cast<int>(s.y), 0, kHeight - 1);
        const auto& px = platform->CapturedPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    static constexpr glm::vec3 kNear{-0.5f, -1.0f, 4.0f};
    static constexpr glm::vec3 kGlass{0.6f, -1.0f, 4.0f};
    static constexpr float kWallZ = 40.0f;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlPlatform> platform;
    Camera* camera = nullptr;
};

TEST_P(CameraDepthTexture, OffKeepsNothingOnHoldsTheOpaqueSceneDepthAndTheFrameIsUnchanged) {
    GlRenderer& renderer = platform->Renderer();
    RunFrames(2);
    EXPECT_EQ(renderer.DepthTextureOf(*camera).texture, 0u) << "off by default";
    EXPECT_TRUE(renderer.ReadDepthTexture(*camera).empty());
    const int drawCallsOff = renderer.Stats().drawCalls;
    const std::array<int, 3> nearOff = ColourAt(kNear);
    const std::array<int, 3> glassOff = ColourAt(kGlass);

    camera->depthTexture = true;
    RunFrames(2);
    const Engine::CameraDepth view = renderer.DepthTextureOf(*camera);
    ASSERT_NE(view.texture, 0u);
    // The frame went the way this case is about.
    if (GetParam().msaaSamples > 0) {
        ASSERT_GT(platform->LastFrameSamples(), 0);
    } else if (GetParam().quality == RenderQuality::Low && platform->SoftwareGl()) {
        ASSERT_LT(platform->LastFrameSceneScale(), 1.0f);
    } else {
        ASSERT_TRUE(platform->LastFrameDirect());
    }
    const bool stretched = platform->LastFrameSceneScale() < 1.0f;
    // The engine's own targets hold depth with stencil; the window's depth is the driver's choice.
    if (!platform->LastFrameDirect()) {
        EXPECT_EQ(view.format, static_cast<unsigned>(GL_DEPTH24_STENCIL8));
    }
    EXPECT_EQ(view.width, stretched ? kWidth / 2 : kWidth);
    EXPECT_EQ(view.height, stretched ? kHeight / 2 : kHeight);
    // Kept by a copy, not drawn: no draw call more, and the picture is the same.
    EXPECT_EQ(renderer.Stats().drawCalls, drawCallsOff);
    EXPECT_EQ(ColourAt(kNear), nearOff);
    EXPECT_EQ(ColourAt(kGlass), glassOff);
    EXPECT_GT(glassOff[1], 200) << "the transparent square shows in the frame";

    detail::TakeGlErrors(); // the frame's own are checked by the platform
    const std::vector<float> depths = renderer.ReadDepthTexture(*camera);
    EXPECT_EQ(detail::TakeGlErrors(), "") << "reading the depth back";
    ASSERT_EQ(depths.size(), static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height));
    const glm::vec3 wall{-10.0f, -10.0f, kWallZ}; // beside the near square, not behind it
    const float nearDepth = DepthAt(depths, view, kNear);
    const float wallDepth = DepthAt(depths, view, wall);
    const float emptyDepth = DepthAt(depths, view, {0.0f, 10.0f, kWallZ});
    EXPECT_NEAR(nearDepth, ExpectedDepth(kNear), 2e-4f);
    EXPECT_NEAR(wallDepth, ExpectedDepth(wall), 2e-4f);
    EXPECT_LT(nearDepth, wallDepth);
    EXPECT_EQ(emptyDepth, 1.0f) << "nothing drawn reads as the far plane";
    EXPECT_NEAR(DepthAt(depths, view, kGlass), ExpectedDepth({kGlass.x, kGlass.y, kWallZ}), 2e-4f)
        << "a transparent surface is not in the depth";

    // Off again: the texture is freed at the next frame, which the read-back left to draw as before.
    camera->depthTexture = false;
    RunFrames(1);
    EXPECT_EQ(renderer.DepthTextureOf(*camera).texture, 0u);
    EXPECT_EQ(renderer.Stats().drawCalls, drawCallsOff);
    EXPECT_EQ(ColourAt(kNear), nearOff);
    EXPECT_EQ(ColourAt(kGlass), glassOff);
}

// A frame drawn into a target without depth has none to keep: one error line, no texture, and the frame
// goes on.
TEST(CameraDepthTextureOfAFrameWithoutDepth, LogsOnceAndKeepsNone) {
    SdlPlatformOptions options;
    options.offscreen = true;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    SdlPlatform platform(options);
    if (!platform.Ok()) {
        SKIP_OR_FAIL_IN_CI(
            "no off-screen GL here (SDL offscreen driver with EGL and Mesa needed): " << platform.Error());
    }
    Runtime runtime;
    Camera& camera = runtime.CreateObject("Eye").AddComponent<Camera>();
    camera.depthTexture = true;
    GLuint colour = 0;
    GLuint target = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    {
        TestSupport::ExpectLog expect(LogLevel::Error,
                                      "Camera \"Eye\" has no depth texture: the frame has no depth buffer");
        platform.Renderer().RenderScene(runtime, kWidth, kHeight);
        platform.Renderer().RenderScene(runtime, kWidth, kHeight);
        EXPECT_EQ(expect.Seen(), 1) << "once, not every frame";
    }
    EXPECT_EQ(platform.Renderer().DepthTextureOf(camera).texture, 0u);
    EXPECT_TRUE(platform.Renderer().ReadDepthTexture(camera).empty());
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), target) << "the frame's target stays bound";
    EXPECT_EQ(detail::TakeGlErrors(), "");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &colour);
}

INSTANTIATE_TEST_SUITE_P(FramePaths, CameraDepthTexture,
                         ::testing::Values(DepthPath{"Multisampled", 4, RenderQuality::High,
                                                     SdlPlatformOptions{}.softwareScenePixels},
                                           DepthPath{"Direct", 0, RenderQuality::High,
                                                     SdlPlatformOptions{}.softwareScenePixels},
                                           DepthPath{"SmallerScene", 0, RenderQuality::Low,
                                                     static_cast<long long>(kWidth) * kHeight / 4}),
                         [](const ::testing::TestParamInfo<DepthPath>& info) { return info.param.name; });

} // namespace
