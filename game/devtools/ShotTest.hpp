#pragma once
// A bench for the shot solver in a test scene: solves the arc from the ball to
// a target at an apex height, flies the ball along it under physics, records
// the flight time and the highest point reached, and can lay markers along
// the solved arc to compare with the flight.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/match/ball/LaunchData.hpp"

#include <glm/vec3.hpp>

namespace Vond::DevTools {

class ShotTest : public Engine::Behaviour {
public:
    Engine::ObjectTemplate ballTemplate; // one trajectory marker
    Engine::Ref<Engine::Rigidbody> ball;
    Engine::Ref<Engine::Object> ballTargetPosition;
    float maxHeight = 3.0f; // m of apex above the ball
    glm::vec3 resultPosition{0.0f};
    Vond::Managers::LaunchData targetLaunchData;
    float shotTime = 0.0f;      // s flown since Shot
    float ballMaxHeight = 0.0f; // m, highest ball height seen since Shot
    bool shot = false;

    // Solves the arc and logs where it passes `targetHeight` on the way down.
    void GetLaunchData(float targetHeight);
    // Frees the ball and launches it with the solved velocity.
    void Shot();
    // `resolution` markers at equal times along the solved arc, from the start.
    void DrawTrajectory(int resolution);
    void FixedUpdate() override;
};

} // namespace Vond::DevTools
