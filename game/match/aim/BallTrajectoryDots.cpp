/*
 * Animates one dot through its scale tweens: Punch and Close first kill what is running on the
 * object, so the latest call wins. LateUpdate separately sizes the first child against the camera,
 * leaving the object's own scale to the tweens.
 */
#include "game/match/aim/BallTrajectoryDots.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/tween/Tweens.hpp"

#include <cmath>

namespace Vond::Dunewave {

using Engine::Tweens;

void BallTrajectoryDots::Awake() {
    Scale = glm::vec3(kRestingScale);
    Owner().SetLocalScale(glm::vec3(0.0f));
}

void BallTrajectoryDots::Punch() {
    // A pulse that comes round again before the last one ended takes over from it.
    GetRuntime().Get<Tweens>().Kill(Owner());
    // Ends at the resting size whatever scale it starts from: 0.15 goes to 0.3 and back in 0.7 s.
    Tweens::Sequence(GetRuntime())
        .Append(Tweens::Scale(Owner(), Scale * 2.0f, kPunchTime))
        .Append(Tweens::Scale(Owner(), Scale, kPunchTime))
        .SetUpdate(Engine::TweenUpdate::Unscaled)
        .LinkTo(Owner());
}

void BallTrajectoryDots::Close() {
    // Without this a pulse in progress would grow the dot back.
    GetRuntime().Get<Tweens>().Kill(Owner());
    Tweens::Scale(Owner(), glm::vec3(0.0f), kPunchTime).SetUpdate(Engine::TweenUpdate::Unscaled);
}

void BallTrajectoryDots::CloseInvoke() {
    GetRuntime().Get<Tweens>().Kill(Owner());
    Owner().SetLocalScale(glm::vec3(0.0f));
}

void BallTrajectoryDots::LateUpdate() {
    // Only the picture changes: nothing to do headless or for a hidden dot.
    if (ScreenDiameter <= 0.0f || !GetRuntime().GetScreen().drawn || Owner().ChildCount() == 0 ||
        Owner().LocalScale().x <= 0.0f) {
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const float depth = glm::length(Owner().Position() - camera->Owner().Position());
    const float viewHeight = 2.0f * depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f); // m
    const float restingDiameter = 2.0f * Scale.x;                                               // m
    // At 10 m with a 60 degree field the view is about 11.55 m tall; a share of 0.02 is 0.231 m,
    // and over the resting 0.3 m the child's scale becomes about 0.77.
    Owner().Child(0).SetLocalScale(glm::vec3(ScreenDiameter * viewHeight / restingDiameter));
}

} // namespace Vond::Dunewave
