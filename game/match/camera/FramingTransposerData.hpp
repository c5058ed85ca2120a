#pragma once
// A framing the director can blend its current camera to: where the camera
// aims relative to its target, from how far, and how it turns on the way.

#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

#include <glm/vec3.hpp>
#include <string>

namespace Vond::Dunewave {

struct FramingTransposerData {
    std::string Name = "New Transposer";
    glm::vec3 Offset{0.0f};   // metres from the tracked object
    glm::vec3 Rotation{0.0f}; // Euler degrees of the camera object
    float Distance = 0.0f;    // metres behind the tracked point
    float Duration = 0.5f;    // s
    Engine::Ease Ease = Engine::Ease::InOutSine;
    Engine::Tween Sequence; // the running blend
};

} // namespace Vond::Dunewave
