#pragma once
// A general chase camera: after every frame it glides toward the placement of
// the current camera mode with a critically damped follow, looks at its
// target, and rolls with the roll target's up; a shake jitters it around its
// place beside the placement for a moment. Nothing in the match uses it (the
// match films through the camera rig), it is there for scenes that want a
// camera on a moving subject.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/timer/Subscription.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Utility {

class ChaseCam : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Object> LookAt; // empty: the camera keeps its turn
    Engine::Ref<Engine::Object> RollTo; // empty: the camera's up is the world's
    // The placement of each camera mode; empty: the camera stays where it is.
    std::vector<Engine::Ref<Engine::Object>> MoveTo;
    float ChaseTime = 0.5f;      // s of game time, smooth time of the follow and of the roll
    float ShakeDuration = 0.5f;  // s of game time one Shake lasts (divided by decreaseFactor)
    float ShakeAmount = 0.7f;    // m, radius of the ball the shake jitters the camera in
    float DecreaseFactor = 1.0f; // how many seconds of shake one second of game time uses up

    void Awake() override;
    void OnEnable() override;

    // Jitters the camera for shakeDuration around the place it has now beside
    // the current placement: a placement on the move takes the shaking camera along.
    void Shake();
    // Ignored unless 0 <= cMode < moveTo.size().
    void SetCameraMode(int cMode);
    // A four times slower follow, and back to the follow it was made with.
    void DisableRotation();
    void EnableRotation();
    // Sends the current placement to (-6, 0, 0) in its parent's space: the camera drifts off.
    void Finish();

    int CameraMode() const { return cameraMode; }
    bool Shaking() const { return shakeTimeLeft > 0.0f; }

private:
    void AfterFrame();
    // Where the current placement is, in the space of the camera's local position.
    glm::vec3 PlacementInLocalSpace() const;
    Engine::Object* Placement() const;

    glm::vec3 shakeMoveTo{0.0f}; // the camera's offset from the placement when the shake began
    glm::vec3 mVelocity{0.0f};   // m/s of the follow
    glm::vec3 mRollVelocity{0.0f};
    int cameraMode = 0;
    float chaseTimeReserve = 0.5f; // chaseTime as it was on creation
    float shakeTimeLeft = 0.0f;    // s of shake to go
    Engine::Subscription afterFrame;
};

} // namespace Vond::Utility
