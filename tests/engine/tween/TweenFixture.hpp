#pragma once
// The smallest scene a tween test needs: a runtime stepped at 60 frames a second.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>

namespace TweenTest {

inline constexpr double kFrame = 1.0 / 60.0;

struct Fixture : ::testing::Test {
    Engine::Runtime rt;
    Engine::Object& box = rt.CreateObject("box");

    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) {
            rt.Step(seconds);
        }
    }
};

} // namespace TweenTest
