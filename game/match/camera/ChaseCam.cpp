/*
 * Follows a placement, aims at a target and shakes, all from one late-frame callback that OnEnable
 * starts. Shake, SetCameraMode and the rotation calls only change fields, which AfterFrame picks
 * up when it next runs. While shake time remains, the follow and the aiming are both skipped.
 */
#include "game/match/camera/ChaseCam.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/timer/Timers.hpp"

#include <glm/geometric.hpp>

namespace Vond::Utility {

void ChaseCam::Awake() {
    // EnableRotation returns to this value, so a ChaseTime set after Awake is lost on that call.
    chaseTimeReserve = ChaseTime;
}

void ChaseCam::OnEnable() {
    // Ends when the behaviour is disabled; the next OnEnable starts a fresh one.
    afterFrame = GetRuntime().Get<Engine::Timers>().EveryLateFrame([this] { AfterFrame(); }).EndWith(*this);
}

Engine::Object* ChaseCam::Placement() const {
    // Also covers an empty MoveTo, where even mode 0 is out of range.
    if (cameraMode < 0 || cameraMode >= static_cast<int>(MoveTo.size())) {
        return nullptr;
    }
    return MoveTo[static_cast<std::size_t>(cameraMode)].Get();
}

glm::vec3 ChaseCam::PlacementInLocalSpace() const {
    const Engine::Object* placement = Placement();
    if (!placement) {
        return glm::vec3(0.0f);
    }
    const Engine::Object* parent = Owner().Parent();
    return parent ? parent->InverseTransformPoint(placement->Position()) : placement->Position();
}

void ChaseCam::Shake() {
    shakeMoveTo = Owner().LocalPosition() - PlacementInLocalSpace();
    shakeTimeLeft = ShakeDuration;
}

void ChaseCam::SetCameraMode(int cMode) {
    if (cMode >= 0 && cMode < static_cast<int>(MoveTo.size())) {
        cameraMode = cMode;
    }
}

void ChaseCam::DisableRotation() {
    // Scales the reserve and not ChaseTime, so repeated calls do not add up: 0.5 gives 2.0 every
    // time.
    ChaseTime = chaseTimeReserve * 4.0f;
}

void ChaseCam::EnableRotation() {
    ChaseTime = chaseTimeReserve;
}

void ChaseCam::Finish() {
    if (Engine::Object* placement = Placement()) {
        placement->SetLocalPosition({-6.0f, 0.0f, 0.0f});
    }
}

void ChaseCam::AfterFrame() {
    const float dt = GetRuntime().GetTime().DeltaTime();
    Engine::Object& self = Owner();
    if (shakeTimeLeft > 0.0f) {
        // Each frame a fresh jitter around the same spot, so a shake never wanders off.
        self.SetLocalPosition(shakeMoveTo + PlacementInLocalSpace() +
                              GetRuntime().GetRandom().InsideUnitSphere() * ShakeAmount);
        // With ShakeDuration 0.5 and DecreaseFactor 2, the time runs out after about 0.25 s.
        shakeTimeLeft -= dt * DecreaseFactor;
        return;
    }
    if (const Engine::Object* placement = Placement()) {
        self.SetPosition(
            Engine::Math::SmoothDamp(self.Position(), placement->Position(), mVelocity, ChaseTime, dt));
    }
    const Engine::Object* target = LookAt.Get();
    if (!target) {
        return;
    }
    glm::vec3 up = Engine::Math::Up;
    if (const Engine::Object* roll = RollTo.Get()) {
        up = Engine::Math::SmoothDamp(self.Up(), roll->Up(), mRollVelocity, ChaseTime, dt);
    }
    // Measured after the follow step, so the aim fits the position the camera has just moved to.
    const glm::vec3 forward = target->Position() - self.Position();
    // A target at the camera's own position gives no direction to look along, so the rotation is
    // left alone.
    if (glm::length(forward) > 1e-6f) {
        self.SetRotation(Engine::Math::LookRotation(forward, up));
    }
}

} // namespace Vond::Utility
