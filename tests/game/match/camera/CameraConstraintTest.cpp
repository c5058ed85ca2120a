// A world-space label turned toward the main camera after every frame, on a
// bare runtime.

#include "game/match/camera/CameraConstraint.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

using Vond::Dunewave::CameraConstraint;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Moves its object in LateUpdate, the way the camera brain places the camera.
struct LateMover : Engine::Behaviour {
    glm::vec3 lookAt{0.0f};
    void LateUpdate() override {
        Owner().SetPosition(Owner().Position() + glm::vec3(0.5f, 0.2f, 0.0f));
        Owner().LookAt(lookAt);
    }
};

// A quaternion and its negative are the same rotation, so the dot product may be near 1 or near
// -1. The tolerance of 1e-4 allows about 1.6 degrees, while the camera in this test turns over 2
// degrees a frame, so a copy one frame old still fails.
bool SameRotation(glm::quat a, glm::quat b) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-4f;
}

TEST(CameraConstraint, TheLabelTurnsWithTheCameraAfterEachFrameUntilDisabled) {
    Engine::Runtime rt(1);
    // The label comes first, so a copy made in its own LateUpdate would see last frame's camera.
    Engine::Object& label = rt.CreateObject("Label");
    label.SetPosition({0.0f, 2.0f, 0.0f});
    auto& canvas = label.AddComponent<Engine::Ui::Canvas>();
    canvas.renderMode = Engine::Ui::RenderMode::WorldSpace;
    auto& constraint = label.AddComponent<CameraConstraint>();
    // Set before the first step, so that the canvas is handed the main camera once the constraint
    // starts running.
    constraint.RegisterCameraToCanvas = true;

    Engine::Object& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({-6.0f, 5.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    cameraObject.AddComponent<LateMover>().lookAt = label.Position();

    for (int frame = 0; frame < 5; ++frame) {
        rt.Step(kFrame);
        ASSERT_TRUE(SameRotation(label.Rotation(), cameraObject.Rotation())) << "frame " << frame;
    }
    EXPECT_EQ(constraint.Camera.Get(), &cameraObject);
    EXPECT_EQ(canvas.worldCamera.Get(), &camera) << "touches on the label are cast from the main camera";

    constraint.SetEnabled(false);
    const glm::quat kept = label.Rotation();
    rt.Step(kFrame);
    // The camera must really have turned in this frame, or the unchanged label below would prove
    // nothing.
    EXPECT_FALSE(SameRotation(cameraObject.Rotation(), kept));
    EXPECT_TRUE(SameRotation(label.Rotation(), kept)) << "a disabled constraint leaves the label alone";
}

// A constraint asked to register a camera on an object without a canvas reports it by the object's
// name, and the step still completes.
TEST(CameraConstraint, AskingForACanvasThatIsNotThereIsAnError) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "has no canvas");
    Engine::Runtime rt(1);
    // The capture has to exist before the step in order to count the message.
    Engine::LogCapture log;
    rt.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    auto& constraint = rt.CreateObject("Marker").AddComponent<CameraConstraint>();
    constraint.RegisterCameraToCanvas = true;
    rt.Step(kFrame);
    EXPECT_EQ(log.Count("CameraConstraint: Marker has no canvas to give the main camera to"), 1);
}

} // namespace
