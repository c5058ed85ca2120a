/*
 * Checks that a frame drawn into the engine's own framebuffer arrives unchanged in a window's
 * framebuffer, for four window colour formats, each with 0 and with 4 samples asked for. The
 * fixture first opens an off-screen SDL platform, because the raw GL calls need its context. Each
 * round then draws two flat colours, resolves the frame, copies it to a renderbuffer acting as the
 * window, and reads that back twice: single pixels from the bottom up, and the whole picture as a
 * screenshot from the top down.
 */
#include "engine/platform/sdl/detail/GlFramebuffer.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/platform/sdl/detail/GlErrors.hpp"
#include "engine/platform/sdl/detail/ReadFrame.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Engine;

// The sides differ so that a swapped width and height, or a wrong row length, moves the sampled
// pixels.
constexpr int kWidth = 64;
constexpr int kHeight = 96;

// A window's framebuffer is whatever the driver picked, and the Xvfb window test sees only one of them
// (24-bit RGB). Here a renderbuffer of each common window format stands in for the window.
struct WindowFormat {
    GLenum format;
    const char* name;
    int tolerance; // per channel, 0..255: what the format's precision loses
};

class GlFramebufferCopy : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPlatformOptions options;
        options.offscreen = true;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        platform = std::make_unique<SdlPlatform>(options);
        if (!platform->Ok()) {
            SKIP_OR_FAIL_IN_CI("no off-screen GL here (SDL offscreen driver with EGL and Mesa needed): "
                               << platform->Error());
        }
        // Empties the GL error queue, so that the error check in the test sees only what the test
        // itself caused.
        detail::TakeGlErrors();
    }

    // Fills the frame with `fill` and its lower-left 16 × 16 pixels with `corner`, as drawing would.
    static void DrawFrame(const detail::GlFramebuffer& frame, std::array<float, 3> fill,
                          std::array<float, 3> corner) {
        frame.BindForDrawing();
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(fill[0], fill[1], fill[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The scissor confines the second clear to the corner. It also clips later clears and
        // blits, so it must be off again before the frame is copied.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 16, 16);
        glClearColor(corner[0], corner[1], corner[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    // Reads one pixel with y counted from the bottom, as GL does. Alpha is dropped because the
    // formats differ in whether they keep it. Framebuffer 0 is bound again afterwards, for drawing
    // as well as reading.
    static std::array<int, 3> PixelAt(GLuint fbo, int x, int y) {
        std::array<unsigned char, 4> px{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return {px[0], px[1], px[2]};
    }

    // Owns the GL context, so it has to outlive the GL objects a test makes.
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(GlFramebufferCopy, EveryWindowFormatGetsTheFrameWithAndWithoutSamples) {
    // RGB565 has 5 bits for red and blue, which makes steps of 255 / 31, about 8.2; a tolerance of
    // 9 covers one whole step.
    const WindowFormat formats[] = {
        {GL_RGB8, "RGB8 (no alpha, as X11 and Xvfb give)", 1},
        {GL_RGBA8, "RGBA8", 1},
        {GL_RGB565, "RGB565", 9},
        {GL_RGB10_A2, "RGB10_A2", 1},
    };
    const std::array<float, 3> fill{0.2f, 0.6f, 0.8f};
    const std::array<float, 3> corner{1.0f, 0.5f, 0.0f};
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 0.2 becomes 51.
    const auto expect = [](std::array<float, 3> c) {
        return std::array<int, 3>{static_cast<int>(c[0] * 255.0f + 0.5f),
                                  static_cast<int>(c[1] * 255.0f + 0.5f),
                                  static_cast<int>(c[2] * 255.0f + 0.5f)};
    };
    for (const WindowFormat& f : formats) {
        for (int samples : {0, 4}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(samples) + " samples");
            GLuint colour = 0;
            GLuint window = 0;
            glGenRenderbuffers(1, &colour);
            glBindRenderbuffer(GL_RENDERBUFFER, colour);
            glRenderbufferStorage(GL_RENDERBUFFER, f.format, kWidth, kHeight);
            glGenFramebuffers(1, &window);
            glBindFramebuffer(GL_FRAMEBUFFER, window);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
            ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);
            // Black differs from both colours by more than any tolerance here, so a copy that
            // never arrives cannot pass.
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);

            detail::GlFramebuffer frame;
            std::string error;
            ASSERT_TRUE(frame.Ensure(kWidth, kHeight, samples, error)) << error;
            DrawFrame(frame, fill, corner);
            frame.Resolve();
            frame.CopyToWindow(window);
            // A blit that GL refuses only raises an error and leaves the window as it was, so this
            // names the cause before the pixels are compared.
            EXPECT_EQ(detail::TakeGlErrors(), "");

            for (const auto& [x, y, want] :
                 {std::tuple{kWidth - 1, kHeight - 1, expect(fill)},
                  std::tuple{kWidth / 2, kHeight / 2, expect(fill)}, std::tuple{3, 3, expect(corner)}}) {
                const std::array<int, 3> got = PixelAt(window, x, y);
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(got[c], want[c], f.tolerance) << "channel " << c << " at " << x << ", " << y;
                }
            }
            // A screenshot reads the window, top row first, in whatever format the window has.
            const std::vector<std::uint8_t> shot = detail::ReadFrame(window, kWidth, kHeight);
            // Row 0 of the screenshot is the top, so GL's y = 3 is row 96 - 1 - 3 = 92, and pixel
            // (3, 3) starts at byte (92 × 64 + 3) × 4 = 23564.
            const std::size_t bottomLeft = (static_cast<std::size_t>(kHeight - 1 - 3) * kWidth + 3) * 4;
            const std::size_t topRight = static_cast<std::size_t>(kWidth - 1) * 4;
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(shot[bottomLeft + static_cast<std::size_t>(c)], expect(corner)[c], f.tolerance);
                EXPECT_NEAR(shot[topRight + static_cast<std::size_t>(c)], expect(fill)[c], f.tolerance);
            }
            EXPECT_EQ(shot[bottomLeft + 3], 255) << "opaque, whatever the window keeps in alpha";

            frame.Release();
            glDeleteFramebuffers(1, &window);
            glDeleteRenderbuffers(1, &colour);
        }
    }
}

} // namespace
