// A window too big for its display shrinks to fit it, keeping its shape; any
// other window opens at the size it was asked for.

#include "engine/platform/sdl/detail/WindowFit.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::detail::FitWindowToArea;
using Engine::detail::kWindowFrameAllowance;

struct FitCase {
    const char* name;
    glm::ivec2 asked;
    glm::ivec2 area;
    glm::ivec2 opened;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, OpensAtTheSizeThatFits) {
    const FitCase& c = GetParam();
    const glm::ivec2 opened = FitWindowToArea(c.asked, c.area);
    EXPECT_EQ(opened.x, c.opened.x);
    EXPECT_EQ(opened.y, c.opened.y);
    if (c.area.x > 0 && c.area.y > kWindowFrameAllowance) {
        EXPECT_LE(opened.x, c.area.x);
        EXPECT_LE(opened.y, c.area.y - kWindowFrameAllowance) << "room is left for the title bar";
    }
}

constexpr int kRoom768 = 768 - kWindowFrameAllowance; // 720 points under the title bar

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowFit,
    ::testing::Values(FitCase{"Fits", {540, 960}, {1920, 1080 + kWindowFrameAllowance}, {540, 960}},
                      FitCase{"FitsExactly", {540, 960}, {540, 960 + kWindowFrameAllowance}, {540, 960}},
                      // 540 x 960 on a 1024 x 768 screen: 720 high and three quarters as wide.
                      FitCase{"TooTall", {540, 960}, {1024, 768}, {405, kRoom768}},
                      FitCase{"TooWide", {1600, 900}, {800, 1000}, {800, 450}},
                      FitCase{"TooBothWays", {2000, 2000}, {1000, 548}, {500, 500}},
                      FitCase{"UnknownArea", {540, 960}, {0, 0}, {540, 960}},
                      FitCase{"AreaAllTitleBar", {540, 960}, {1024, kWindowFrameAllowance}, {540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
