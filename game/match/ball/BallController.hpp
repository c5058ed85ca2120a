#pragma once
// The match ball: a rigid body launched with a solved velocity and then left
// to physics (no drag, so it stays on the solver's parabola). It times each
// flight and raises ScoreCheck once, in the first physics step whose
// accumulated flight time reaches the solved time; it keeps a flat shadow on
// the sand, 0.4 wide on the ground shrinking to 0.25 at 5 m and above.

#include "engine/core/Behaviour.hpp"
#include "engine/tween/Tween.hpp"
#include "game/match/ball/LaunchData.hpp"

namespace Engine {
class Object;
class Rigidbody;
} // namespace Engine

namespace Vond::Dunewave {

class BallController : public Engine::Behaviour {
public:
    static constexpr float kShadowHeight = 0.1f; // m above the sand, clear of it

    Vond::Managers::LaunchData ShotLaunchData;
    float FlyTime = 0.0f; // s since the current hit
    Engine::Ref<Engine::Rigidbody> BallBody;
    Engine::Ref<Engine::Object> BallMeshParent; // scaled to hide and show the ball
    Engine::Ref<Engine::Object> BallShadow;     // detached at start so the spin does not turn it
    bool ShotToBall = false;                    // a flight is being timed

    void Awake() override;
    void FixedUpdate() override;

    // Launches the ball on the arc; a flight in progress is replaced and raises no ScoreCheck.
    void ShotBall(const Vond::Managers::LaunchData& launchData);
    // Takes the ball into a hand for a serve: it shrinks away, then grows in the hand.
    void GetBall(Engine::Object* targetParent);

    // Uniform shadow scale for a ball at height `y` metres.
    static float ShadowScale(float y);

private:
    void UpdateShadow();
    Engine::Tween scaleTween;
};

} // namespace Vond::Dunewave
