/*
 * Checks when a ring can be skipped because the whole screen lies inside its hole and none of its
 * band would show. Each case passes a square element, its band thickness and the screen size to
 * one static test, and doubtful cases must be drawn.
 */
#include "engine/platform/sdl/detail/UiRenderer.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::detail::UiRenderer;

// An element `size` pixels across centred on `centre` (overlay corners: bottom-left, top-left,
// top-right, bottom-right, canvas units = pixels).
std::array<glm::vec3, 4> Square(glm::vec2 centre, float size) {
    const float h = size * 0.5f;
    return {glm::vec3(centre + glm::vec2(-h, -h), 0.0f), glm::vec3(centre + glm::vec2(-h, h), 0.0f),
            glm::vec3(centre + glm::vec2(h, h), 0.0f), glm::vec3(centre + glm::vec2(h, -h), 0.0f)};
}

TEST(UiCull, ARingIsSkippedOnlyWhenItsHoleHoldsTheWholeScreen) {
    const glm::vec2 screen(1080.0f, 1920.0f);
    const glm::vec2 middle = screen * 0.5f;
    struct Case {
        const char* what;
        glm::vec2 centre;
        float size;
        float thickness;
        glm::vec2 screen;
        bool skipped;
    };
    // The corners lie hypot(540, 960), about 1101 pixels, from the middle, and the hole's radius
    // is half the size less the band. 3700 - 2000 = 1700 clears them and 3700 - 3000 = 700 does
    // not. 1150 - 150 = 1000 passes the edge midpoints at 960 but still misses the corners.
    const Case cases[] = {
        {"open iris far larger than the screen", middle, 7400.0f, 2000.0f, screen, true},
        {"closing iris: the band reaches the corners", middle, 7400.0f, 3000.0f, screen, false},
        {"hole just short of the corners", middle, 2300.0f, 150.0f, screen, false},
        {"large but off to one side", middle + glm::vec2(2500.0f, 0.0f), 7400.0f, 2000.0f, screen, false},
        {"a joystick ring", {200.0f, 300.0f}, 256.0f, 14.0f, screen, false},
        {"no screen size given (world-space items)", middle, 7400.0f, 2000.0f, glm::vec2(0.0f), false},
        {"all band, no hole", middle, 7400.0f, 4000.0f, screen, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UiRenderer::ScreenInsideRingHole(Square(c.centre, c.size), glm::vec2(c.size), c.thickness,
                                                   c.screen),
                  c.skipped)
            << c.what;
    }
}

} // namespace
