#pragma once
// The volleyball: white-yellow with blue panels, with a blob shadow and a
// spin. It is drawn larger than a real ball (30 cm across, not 21) so it reads
// at a glance on a phone. The root is the ball's centre; its child "Mesh"
// turns, so game code can move the root freely.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Scene.hpp"

#include <glm/glm.hpp>

namespace Vond::Content {

inline constexpr float kBallRadius = 0.15f;   // metres
inline constexpr float kBallDrawScale = 1.2f; // the drawn ball against the played one

// Keeps the ball visibly spinning. With a Rigidbody on the ball: in flight
// the physics turns the ball by its angular velocity; a flight launched
// without spin rolls the mesh forward over its top at a rate that grows with
// the speed; a held (kinematic) ball stays still. Without a body (menus, the
// preview) the mesh turns at `degreesPerSecond` about `axis`.
class BallSpin : public Engine::Behaviour {
public:
    glm::vec3 Axis{1.0f, 0.3f, 0.0f};
    float DegreesPerSecond = 420.0f; // game time
    float DegreesPerMetre = 190.0f;  // the roll of a spinless flight per metre travelled
    void Update() override;

    // The mesh's turn this frame, degrees about the returned unit axis, for a
    // ball moving at `velocity` (m/s) over `seconds`; zero for a slow ball.
    static float RollDegrees(glm::vec3 velocity, float seconds, float degreesPerMetre, glm::vec3& axisOut);
};

Engine::ObjectTemplate MakeBallTemplate();

} // namespace Vond::Content
