// What a frame may cost on each kind of rasteriser, and the frame cap the pacing holds.

#include "engine/platform/sdl/detail/Multisampling.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::RenderQuality;
using Engine::detail::ChooseBudget;
using Engine::detail::FrameCapHz;

TEST(FrameBudget, SoftwareGlDrawsWithoutSamplesAndLargeScenesSmallerUnlessAskedForHigh) {
    struct Case {
        RenderQuality quality;
        int width, height;
        bool software;
        int samples;
        float scale;
    };
    const Case cases[] = {
        {RenderQuality::Automatic, 540, 960, true, 0, 1.0f},   // software: low; small enough to keep its size
        {RenderQuality::Automatic, 1080, 1920, true, 0, 1.0f}, // the reference size keeps its scene
        {RenderQuality::Automatic, 1440, 2560, true, 0, 0.75f},
        {RenderQuality::Automatic, 4000, 8000, true, 0, 0.5f},  // never softer than half
        {RenderQuality::Automatic, 1080, 1920, false, 4, 1.0f}, // a GPU: high
        {RenderQuality::Low, 1080, 1920, false, 0, 1.0f},       // a GPU at low quality drops the samples only
        {RenderQuality::High, 540, 960, true, 4, 1.0f},         // asked for: samples where affordable
        {RenderQuality::High, 1080, 1920, true, 0, 1.0f},       // and not where they are not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.quality) << " " << c.width << "x" << c.height
                                          << (c.software ? " software" : " gpu"));
        const auto budget = ChooseBudget(c.quality, 4, c.width, c.height, c.software);
        EXPECT_EQ(budget.samples, c.samples);
        EXPECT_NEAR(budget.sceneScale, c.scale, 0.001f);
    }
    EXPECT_EQ(ChooseBudget(RenderQuality::High, 0, 540, 960, false).samples, 0) << "none asked for";
}

TEST(FrameBudget, TheCapFollowsTheDisplayInWholeSteps) {
    EXPECT_DOUBLE_EQ(FrameCapHz(60, 60), 60.0);
    EXPECT_DOUBLE_EQ(FrameCapHz(120, 60), 60.0);
    EXPECT_DOUBLE_EQ(FrameCapHz(144, 60), 72.0);
    EXPECT_DOUBLE_EQ(FrameCapHz(75, 60), 75.0);
    EXPECT_DOUBLE_EQ(FrameCapHz(50, 60), 50.0); // a slower display sets the pace
    EXPECT_DOUBLE_EQ(FrameCapHz(90, -1), 90.0); // no target: the display's rate
    EXPECT_DOUBLE_EQ(FrameCapHz(0, 30), 30.0);  // unknown display: the target
    EXPECT_DOUBLE_EQ(FrameCapHz(0, -1), 60.0);
}

} // namespace
