// The depth-texture switch: on for the camera on the tool's own object from
// the first frame, and a clear error, not a crash, where there is no camera.

#include "game/devtools/DepthTexture.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

namespace {

using Vond::DevTools::DepthTexture;

TEST(DepthTextureTool, SwitchesOnItsOwnCameraBeforeTheFirstFrameAndNoOther) {
    Engine::Runtime runtime{3};
    Engine::Object& viewer = runtime.CreateObject("Viewer");
    Engine::Camera& camera = viewer.AddComponent<Engine::Camera>();
    Engine::Camera& other = runtime.CreateObject("Other").AddComponent<Engine::Camera>();
    ASSERT_FALSE(camera.depthTexture); // off unless asked: it costs a copy per frame
    viewer.AddComponent<DepthTexture>();
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(camera.depthTexture);
    EXPECT_FALSE(other.depthTexture);
}

TEST(DepthTextureTool, WithoutACameraOnItsObjectLogsOneErrorAndSwitchesNothing) {
    Engine::Runtime runtime{3};
    Engine::Camera& elsewhere = runtime.CreateObject("Main").AddComponent<Engine::Camera>();
    runtime.CreateObject("Lonely").AddComponent<DepthTexture>();
    TestSupport::ExpectLog expect(Engine::LogLevel::Error,
                                  "DepthTexture on \"Lonely\" finds no Camera on its object");
    runtime.Step(1.0 / 60.0);
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(expect.Seen(), 1); // at its start, not every frame
    EXPECT_FALSE(elsewhere.depthTexture);
}

} // namespace
