#include "game/devtools/detail/GroundDrag.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "game/match/aim/AimIndicator.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Vond::DevTools::detail::DragEnd;
using Vond::DevTools::detail::DragPixelsFor;
using Vond::DevTools::detail::GroundUnder;

// A drag planned for a court point, read back the way the aiming indicators
// read a drag, lands on that point: the planner and the indicator agree, also
// for aims far enough that the drag runs on past the horizon.
TEST(GroundDrag, PlannedDragAimsWhereTheIndicatorReadsIt) {
    Engine::Runtime runtime(3u);
    Engine::Object& eye = runtime.CreateObject("Camera");
    eye.SetPosition({0.0f, 9.0f, -14.0f});
    eye.SetRotation(Engine::Math::LookRotation(glm::vec3(0.0f, -9.0f, 14.0f)));
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    const float height = static_cast<float>(runtime.GetScreen().height);
    const Vond::Dunewave::AimIndicator::Bounds wide{-50.0f, 50.0f, -50.0f, 50.0f};

    struct Case {
        glm::vec2 from; // pixels
        glm::vec3 aim;  // court point
    };
    const Case cases[] = {
        {{540.0f, 500.0f}, {0.0f, 0.0f, 4.0f}},  {{540.0f, 500.0f}, {2.2f, 0.0f, 5.5f}},
        {{300.0f, 700.0f}, {-2.0f, 0.0f, 2.0f}}, {{800.0f, 400.0f}, {1.0f, 0.0f, 1.5f}},
        {{540.0f, 900.0f}, {-2.4f, 0.0f, 3.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << c.aim.x << "," << c.aim.z);
        const float pixels = DragPixelsFor(glm::length(c.aim), 7.0f, height);
        const std::optional<glm::vec2> end = DragEnd(camera, c.from, c.aim, pixels);
        ASSERT_TRUE(end.has_value());
        EXPECT_NEAR(glm::length(*end - c.from), pixels, 0.01f);
        // As the indicator sees the slide: the last frame that still hit the sand sets the direction.
        const glm::vec3 a = *GroundUnder(camera, c.from);
        glm::vec3 b = a;
        for (int frame = 1; frame <= 20; ++frame) {
            if (auto hit =
                    GroundUnder(camera, c.from + (*end - c.from) * (static_cast<float>(frame) / 20.0f))) {
                b = *hit;
            }
        }
        const glm::vec3 direction = glm::normalize(glm::vec3(b.x - a.x, 0.0f, b.z - a.z));
        const glm::vec3 read =
            Vond::Dunewave::AimIndicator::AimPoint(direction, glm::length(*end - c.from), height, 7.0f, wide);
        EXPECT_NEAR(read.x, c.aim.x, 0.02f);
        EXPECT_NEAR(read.z, c.aim.z, 0.02f);
    }
}

TEST(GroundDrag, RefusesPixelsAboveTheHorizonAndAimsWithoutLength) {
    Engine::Runtime runtime(3u);
    Engine::Object& eye = runtime.CreateObject("Camera");
    eye.SetPosition({0.0f, 2.0f, -10.0f}); // looking straight ahead: the top half of the screen is sky
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    EXPECT_FALSE(GroundUnder(camera, {540.0f, 1800.0f}).has_value());
    EXPECT_FALSE(DragEnd(camera, {540.0f, 1800.0f}, {0.0f, 0.0f, 3.0f}, 200.0f).has_value());
    EXPECT_FALSE(DragEnd(camera, {540.0f, 100.0f}, {0.0f, 0.0f, 0.0f}, 200.0f).has_value());
    EXPECT_EQ(DragPixelsFor(3.0f, 0.0f, 1920.0f), 0.0f);
}

} // namespace
