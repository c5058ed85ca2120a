#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/platform/sdl/detail/TextCache.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace Engine;
using Engine::detail::TextCache;
using Engine::detail::TextImage;
using Engine::detail::TextKey;

// The text cache on small pages, in the GL context of an off-screen platform.
class TextAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPlatformOptions options;
        options.offscreen = true;
        options.windowWidth = 64;
        options.windowHeight = 64;
        platform = std::make_unique<SdlPlatform>(options);
        if (!platform->Ok()) {
            SKIP_OR_FAIL_IN_CI("no off-screen GL here: " << platform->Error());
        }
        cache = std::make_unique<TextCache>(128, 2);
        std::string error;
        ASSERT_TRUE(cache->Init(error)) << error;
        if (!cache->Available()) {
            SKIP_OR_FAIL_IN_CI("no DejaVu Sans through fontconfig");
        }
    }
    void TearDown() override {
        cache.reset();
        platform.reset();
    }
    static TextKey Label(const std::string& text, int pixels = 16) { return {text, pixels, true, 0, 0, 0}; }
    static void ExpectOnItsPage(const TextImage& image, int side, const std::string& what) {
        EXPECT_NE(image.texture, 0u) << what;
        EXPECT_GT(image.width, 0) << what;
        EXPECT_NEAR(image.u1 - image.u0, static_cast<float>(image.width) / static_cast<float>(side), 1e-5f)
            << what;
        EXPECT_NEAR(image.v1 - image.v0, static_cast<float>(image.height) / static_cast<float>(side), 1e-5f)
            << what;
        EXPECT_TRUE(image.u0 > 0.0f && image.v0 > 0.0f && image.u1 < 1.0f && image.v1 < 1.0f) << what;
    }
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<TextCache> cache;
};

TEST_F(TextAtlas, LabelsShareTwoPagesUntilFullThenTheAtlasStartsAgain) {
    std::set<GLuint> textures;
    int flushes = 0;
    const auto flush = [&] { ++flushes; };
    int n = 0;
    // Labels drawn in one frame until one finds no room: every one before it lay on one of two pages.
    for (; n < 500 && cache->Generation() == 0; ++n) {
        const TextImage image = cache->Get(Label(std::to_string(n)), 1, flush);
        if (cache->Generation() == 0) {
            ExpectOnItsPage(image, 128, std::to_string(n));
            textures.insert(image.texture);
        }
    }
    ASSERT_EQ(cache->Generation(), 1u) << "two 128-pixel pages never filled";
    EXPECT_GT(n, 20);
    EXPECT_EQ(textures.size(), 2u);
    EXPECT_EQ(cache->Pages(), 2);
    EXPECT_EQ(flushes, 1) << "the draws queued on the full pages are made before they are overwritten";
    // The label that filled the atlas is the first of the new one; the ones before it are gone.
    EXPECT_EQ(cache->Size(), 1u);
    ExpectOnItsPage(cache->Get(Label(std::to_string(n - 1)), 1, flush), 128, "after the rebuild");
    EXPECT_EQ(cache->Size(), 1u) << "found again, not rasterised again";
    EXPECT_EQ(cache->Get(Label("0"), 2, flush).texture != 0, true);
    EXPECT_EQ(cache->Size(), 2u);
}

TEST_F(TextAtlas, IdleLabelsGiveTheirRoomBackAndAHugeOneGetsATextureOfItsOwn) {
    const TextImage kept = cache->Get(Label("KEPT"), 1);
    for (int i = 0; i < 10; ++i) {
        cache->Get(Label("IDLE " + std::to_string(i)), 1);
    }
    cache->Get(Label("KEPT"), 300);
    cache->Collect(300, 240);
    EXPECT_EQ(cache->Size(), 1u);
    // Room given back is room again: many frames of new labels, each pruned when idle, never fill
    // the atlas, and the label in use stays where it was.
    for (std::uint64_t frame = 301; frame < 1300; ++frame) {
        cache->Get(Label("KEPT"), frame);
        cache->Get(Label(std::to_string(frame), 12), frame);
        if (frame % 10 == 0) {
            cache->Collect(frame, 10);
        }
    }
    EXPECT_EQ(cache->Generation(), 0u);
    const TextImage still = cache->Get(Label("KEPT"), 1300);
    EXPECT_EQ(still.texture, kept.texture);
    EXPECT_EQ(still.u0, kept.u0);
    EXPECT_EQ(still.v0, kept.v0);

    const TextImage huge = cache->Get(Label("A LABEL WIDER THAN A PAGE", 40), 1300);
    ASSERT_GT(huge.width, 128);
    EXPECT_NE(huge.texture, kept.texture);
    EXPECT_NEAR(huge.u1 - huge.u0, static_cast<float>(huge.width) / static_cast<float>(huge.width + 2),
                1e-5f);
    EXPECT_EQ(cache->Generation(), 0u) << "it takes no room on the pages";
}

// A label that changes every frame (a timer, a pulsing button's size) with nothing pruning: the
// images of earlier frames make room on the first page before a second one opens.
TEST_F(TextAtlas, ALabelThatChangesEveryFrameStaysOnOnePage) {
    const TextImage kept = cache->Get(Label("KEPT"), 1);
    for (std::uint64_t frame = 1; frame < 400; ++frame) {
        const TextImage still = cache->Get(Label("KEPT"), frame);
        ASSERT_EQ(still.u0, kept.u0) << frame;
        ASSERT_EQ(still.v0, kept.v0) << frame;
        ExpectOnItsPage(cache->Get(Label("P" + std::to_string(frame), 8), frame), 128, std::to_string(frame));
    }
    EXPECT_EQ(cache->Pages(), 1);
    EXPECT_EQ(cache->Generation(), 0u);
}

} // namespace
