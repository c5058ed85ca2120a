#pragma once
// The volleyball: white-yellow with blue panels, with a blob shadow and a
// spin. It is drawn larger than a real ball (30 cm across, not 21) so it reads
// at a glance on a phone. The root is the ball's centre; its child "Mesh"
// turns, so game code can move the root freely.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Scene.hpp"

#include <glm/glm.hpp>

namespace Dunewave::Content {

inline constexpr float kBallRadius = 0.15f; // metres

class BallSpin : public Engine::Behaviour {
public:
    glm::vec3 axis{1.0f, 0.3f, 0.0f};
    float degreesPerSecond = 420.0f; // game time
    void Update() override;
};

Engine::ObjectTemplate MakeBallTemplate();

} // namespace Dunewave::Content
