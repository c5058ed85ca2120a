/*
 * Moves the ball between two states: held in a hand as a kinematic body, or flying under physics
 * after a hit. ShotBall starts the flight clock, FixedUpdate runs it until the solved time and
 * raises ScoreCheck, and GetBall cancels it. The shadow follows in every physics step, whichever
 * state the ball is in.
 */
#include "game/match/ball/BallController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"
#include "game/match/detail/MatchBus.hpp"

#include <algorithm>

namespace Vond::Dunewave {

void BallController::Awake() {
    BallBody.Reset(Owner().GetComponent<Engine::Rigidbody>());
    if (Engine::Object* shadow = BallShadow.Get(); shadow && shadow->IsChildOf(Owner())) {
        shadow->SetParent(nullptr, true);
    }
    UpdateShadow();
}

float BallController::ShadowScale(float y) {
    // Height 0 gives 0.4, 2.5 m gives 0.25 + 0.15 × 0.5 = 0.325, and the clamp holds 0.25 from 5 m
    // up.
    return 0.25f + 0.15f * std::clamp(1.0f - y / 5.0f, 0.0f, 1.0f);
}

void BallController::UpdateShadow() {
    if (Engine::Object* shadow = BallShadow.Get()) {
        const glm::vec3 ball = Owner().Position();
        shadow->SetPosition({ball.x, kShadowHeight, ball.z});
        shadow->SetLocalScale(glm::vec3(ShadowScale(ball.y)));
    }
}

void BallController::FixedUpdate() {
    if (ShotToBall) {
        FlyTime += GetRuntime().GetTime().FixedDeltaTime();
        if (ShotLaunchData.TimeToTarget <= FlyTime) {
            // The ball flies on (bounces, rolls) until someone takes or hits it.
            ShotToBall = false;
            // The flag is cleared before this call, so a listener that launches the ball again
            // from inside the event keeps its new flight timed.
            detail::Raise(EventTypes::ScoreCheck);
        }
    }
    UpdateShadow();
}

void BallController::ShotBall(const Vond::Managers::LaunchData& launchData) {
    if (auto* hub = detail::Hub(); hub && hub->GetPoolingManager()) {
        hub->GetPoolingManager()->GetParticleById(PoolID::BallContactFx, Owner().Position(), glm::vec3(0.1f),
                                                  nullptr);
    }
    Engine::Rigidbody* body = BallBody.Get();
    if (body) {
        // GetBall leaves the body kinematic, so it has to become dynamic again before the
        // velocities below can carry it.
        body->SetKinematic(false);
    }
    ShotLaunchData = launchData;
    if (body) {
        const glm::vec3 v = launchData.InitialVelocity;
        body->SetVelocity(v);
        // Spin about the axis across the flight: the ball rolls forward over its top.
        body->SetAngularVelocity({v.z, v.y, -v.x});
    }
    FlyTime = 0.0f;
    ShotToBall = true;
}

void BallController::GetBall(Engine::Object* targetParent) {
    if (Engine::Rigidbody* body = BallBody.Get()) {
        body->SetKinematic(true);
    }
    ShotToBall = false;
    Engine::Object* mesh = BallMeshParent.Get();
    // The hand is held as a Ref because it may be destroyed while the ball shrinks; the ball then
    // stays where it is but still grows back to full size.
    Engine::Ref<Engine::Object> hand(targetParent);
    auto attach = [this, hand] {
        if (Engine::Object* parent = hand.Get()) {
            Owner().SetParent(parent, false);
            Owner().SetLocalPosition(glm::vec3(0.0f));
        }
        if (Engine::Object* m = BallMeshParent.Get()) {
            scaleTween = Engine::Tweens::Scale(*m, 1.0f, 0.1f);
        }
    };
    // Ends a shrink or grow still running from an earlier call, so two tweens never drive the
    // mesh's scale at once.
    scaleTween.Kill();
    // With no mesh to shrink there is no tween to wait for, so the ball goes to the hand at once.
    if (!mesh) {
        attach();
        return;
    }
    scaleTween = Engine::Tweens::Scale(*mesh, 0.0f, 0.1f).OnComplete(attach);
}

} // namespace Vond::Dunewave
