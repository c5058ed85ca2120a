#pragma once
// The match world with its camera rig, serve arc and the behaviours' first
// frame run (brain, camera-mode button and arc register in Start).

#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/CameraImpulses.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/graphics/Camera.hpp"
#include "game/match/aim/BallTrajectory.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"
#include "game/match/camera/MatchCameraController.hpp"
#include "tests/game/match/MatchFixture.hpp"

#include <glm/gtc/quaternion.hpp>

using Vond::EventTypes;
using Vond::Dunewave::BallTrajectory;
using Vond::Dunewave::ChangeCameraMode;

namespace CameraTest {

using namespace Vond::Dunewave;

constexpr double kFrame = 1.0 / 60.0;

inline void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Same orientation, either sign of the quaternion.
inline bool SameRotation(glm::quat a, glm::quat b, float tolerance = 1e-3f) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < tolerance;
}

struct CameraFixture : MatchTest::MatchFixture {
    void SetUp() override {
        MatchTest::MatchFixture::SetUp();
        W().Frames(1);
    }
    void Raise(EventTypes type, const Vond::Managers::Events::EventArgs* args = nullptr) {
        W().Bus().InvokeEvent(type, args);
    }
    MatchCameraController& Controller() { return *W().registry->MatchCameraController.Get(); }
    Engine::Object& Rig() { return *Controller().CameraParent.Get(); }
    Engine::Object& MainCamera() { return W().Find("Main Camera"); }
    Engine::CameraBrain& Brain() { return *MainCamera().GetComponent<Engine::CameraBrain>(); }
    BallTrajectory& Trajectory() { return *W().runtime.FindFirst<BallTrajectory>(true); }
    // Inactive objects are not found by name; the switcher holds them all.
    Engine::Object& Mode(int i) {
        return *ChangeCameraMode::Instance()->Cameras[static_cast<std::size_t>(i)].Get();
    }
};

} // namespace CameraTest
